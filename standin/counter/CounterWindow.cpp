#include "counter/CounterWindow.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>

#include <algorithm>

#include "platform/Numbers.h"

namespace vexa {
namespace {

class TLayoutOpener : public ILayoutOpener {
public:
    explicit TLayoutOpener(TCounterWindow& window) : window_(window) {}

    ILayoutForm* OpenLayout(int menuId) override { return window_.Open(menuId); }

private:
    TCounterWindow& window_;
};

class TPopupMsg : public IPopupMsg {
public:
    explicit TPopupMsg(TNoticePopup& popup) : popup_(popup) {}

    void Popup(const QString& title, const QString& subject, const QString& text) override {
        popup_.Show(title, subject, text);
    }

private:
    TNoticePopup& popup_;
};

class TOnLineHelp : public IOnLineHelp {
public:
    explicit TOnLineHelp(TNoticePopup& popup) : popup_(popup) {}

    void ShowMenuHelp(int menuId) override {
        popup_.Show("帮助", "菜单" + QString::number(menuId),
                    "回车：校验并转到下一项\r空格：展开下拉框，勾选列表行\r↑ ↓：在账号框中切换输入方式\r"
                    "F5：代理人信息\rF6：客户档案\rEsc：关闭窗口");
    }

private:
    TNoticePopup& popup_;
};

}  // namespace

TCounterWindow::TCounterWindow(TRegistry& registry, const QString& category, std::vector<TMenuItem> menu)
    : registry_(registry), menu_(std::move(menu)), tabs_(new QTabWidget(this)), popup_(new TNoticePopup(*this)) {
    setWindowTitle("证券柜台");
    resize(1280, 700);
    setCentralWidget(tabs_);
    tabs_->setDocumentMode(true);
    tabs_->setTabsClosable(true);
    tabs_->setFocusPolicy(Qt::NoFocus);
    tabs_->tabBar()->setFocusPolicy(Qt::NoFocus);
    connect(tabs_, &QTabWidget::tabCloseRequested, this, [this](int index) { LayoutAt(index)->Close(); });
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (TLayoutForm* layout = LayoutAt(index)) layout->Notify(ntActivate);
    });

    QMenu* business = menuBar()->addMenu(category + "(&L)");
    for (const TMenuItem& item : menu_) {
        business->addAction(item.Caption, this, [this, menuId = item.MenuId] { Open(menuId); });
    }

    INamedValues& person = *registry.Find<INamedValues>("PersonalData");
    auto* status = new QLabel(this);
    status->setTextFormat(Qt::PlainText);
    status->setText(QString("操作员 %1 %2    营业部 %3")
                        .arg(VarToStr(person.GetValue("OperCode")), VarToStr(person.GetValue("OperName")),
                             VarToStr(person.GetValue("BranchNo"))));
    statusBar()->addWidget(status);

    registry.Set("OpenBizLayOutFormByID", std::make_shared<TLayoutOpener>(*this));
    registry.Set("PopupMsg", std::make_shared<TPopupMsg>(*popup_));
    registry.Set("OnLineHelp", std::make_shared<TOnLineHelp>(*popup_));
}

TCounterWindow::~TCounterWindow() {
    tabs_->disconnect(this);
    qDeleteAll(findChildren<TLayoutForm*>());
}

TLayoutForm* TCounterWindow::Open(int menuId) {
    auto* layout = findChild<TLayoutForm*>('M' + QString::number(menuId));
    if (!layout) {
        const auto item = std::ranges::find(menu_, menuId, &TMenuItem::MenuId);
        return item == menu_.end() ? nullptr : CreateLayout(*item);
    }
    tabs_->setCurrentWidget(layout);
    return layout;
}

TLayoutForm* TCounterWindow::CreateLayout(const TMenuItem& item) {
    const QPointer layout = new TLayoutForm(item.MenuId, registry_, this);
    connect(layout, &TLayoutForm::Closed, this, [this, layout] { RemoveLayout(*layout); });
    connect(layout, &TLayoutForm::ActivationWanted, this, [this, layout] { tabs_->setCurrentWidget(layout); });

    if (QWidget* form = item.CreateWindow(layout->Sheet())) {
        layout->Dock(*form);
        layout->Notify(ntInit);
    } else {
        layout->Close();
    }
    if (!layout || layout->IsClosed()) return nullptr;

    tabs_->setCurrentIndex(tabs_->addTab(layout, layout->GetBizForm(0)->GetForm().windowIcon(), item.Caption));
    return layout;
}

void TCounterWindow::RemoveLayout(TLayoutForm& layout) {
    layout.setObjectName({});  // it lingers until the event loop deletes it, and must not be found again
    tabs_->removeTab(tabs_->indexOf(&layout));
    if (closeWanted_) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TCounterWindow::closeEvent(QCloseEvent* event) {
    const auto layouts = findChildren<TLayoutForm*>();
    for (TLayoutForm* layout : layouts) layout->Close();
    closeWanted_ = !std::ranges::all_of(layouts, &TLayoutForm::IsClosed);
    event->setAccepted(!closeWanted_);
}

}  // namespace vexa
