#include "frame/ChnDialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <array>

#include "host/HostObjects.h"
#include "platform/Guard.h"

namespace vexa {
namespace {

struct TButtonKind {
    TMsgDlgBtn Kind;
    const char* Name;
    const char* Caption;
    TModalResult Result;
};

constexpr TButtonKind kButtonKinds[] = {
    {mbYes, "Yes", "是", mrYes},
    {mbNo, "No", "否", mrNo},
    {mbOK, "OK", "确定", mrOk},
    {mbCancel, "Cancel", "取消", mrCancel},
    {mbAbort, "Abort", "退出", mrAbort},
    {mbRetry, "Retry", "重试", mrRetry},
    {mbIgnore, "Ignore", "跳过", mrIgnore},
    {mbAll, "All", "所有", mrAll},
    {mbNoToAll, "NoToAll", "全不", mrNoToAll},
    {mbYesToAll, "YesToAll", "全是", mrYesToAll},
    {mbHelp, "Help", "帮助", mrNone},
};

constexpr std::array kIcons{QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical,
                            QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxQuestion};
constexpr int kIconSize = 32;

}  // namespace

TMessageForm::TMessageForm(const QString& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons)
    : TModalForm(ActiveWindow()) {
    setWindowTitle(DialogTitle(dlgType));
    setFont(QApplication::font("QMessageBox"));

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(UnitsAcross(8), UnitsDown(8), UnitsAcross(8), UnitsDown(8));
    layout->setSpacing(UnitsDown(10));
    layout->addLayout(CreateText(msg, dlgType));
    layout->addLayout(CreateButtons(buttons));
}

int TMessageForm::UnitsAcross(int units) const {
    const int letters = fontMetrics().horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return units * (letters / 52) / 4;
}

int TMessageForm::UnitsDown(int units) const {
    return units * fontMetrics().height() / 8;
}

QLayout* TMessageForm::CreateText(const QString& msg, TMsgDlgType dlgType) {
    auto* row = new QHBoxLayout;
    row->setSpacing(UnitsAcross(10));
    if (dlgType != mtCustom) {
        auto* image = new QLabel(this);
        image->setObjectName("Image");
        image->setPixmap(style()->standardIcon(kIcons.at(dlgType)).pixmap(kIconSize));
        row->addWidget(image, 0, Qt::AlignTop);
    }

    Message = new QLabel(this);
    Message->setObjectName("Message");
    Message->setTextFormat(Qt::PlainText);
    Message->setWordWrap(true);
    Message->setText(msg);
    const int widest = screen()->geometry().width() / 2;
    const QRect text = fontMetrics().boundingRect(0, 0, widest, 0, Qt::TextWordWrap | Qt::TextExpandTabs, msg);
    Message->setFixedWidth(std::min(text.width() + UnitsAcross(4), widest));
    row->addWidget(Message);
    row->addStretch();
    return row;
}

QLayout* TMessageForm::CreateButtons(TMsgDlgButtons buttons) {
    const TMsgDlgBtn defaultKind = buttons.testFlag(mbOK) ? mbOK : buttons.testFlag(mbYes) ? mbYes : mbRetry;
    const TMsgDlgBtn cancelKind = buttons.testFlag(mbCancel) ? mbCancel : buttons.testFlag(mbNo) ? mbNo : mbOK;

    auto* row = new QHBoxLayout;
    row->setSpacing(UnitsAcross(4));
    row->addStretch();
    for (const TButtonKind& kind : kButtonKinds) {
        if (!buttons.testFlag(kind.Kind)) continue;
        auto* button = new QPushButton(kind.Caption, this);
        button->setObjectName(kind.Name);
        button->setFixedSize(UnitsAcross(50), UnitsDown(14));  // wider than any of the captions
        Connect(button, &QPushButton::clicked, this,
                [this, kind] { kind.Kind == mbHelp ? ShowHelp() : done(kind.Result); });
        if (kind.Kind == defaultKind) {
            button->setDefault(true);
            button->setFocus();
        }
        if (kind.Kind == cancelKind) escapeResult_ = kind.Result;
        row->addWidget(button);
    }
    row->addStretch();
    return row;
}

/// Help is the host's, and is reached through the business window that the operator is looking at.
void TMessageForm::ShowHelp() {
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* form = widget->isVisible() ? dynamic_cast<IBizForm*>(widget) : nullptr;
        if (auto* help = form ? form->GetObjectRegistry().Find<IOnLineHelp>("OnLineHelp") : nullptr) {
            help->ShowMenuHelp(HelpContext);
            return;
        }
    }
}

void TMessageForm::reject() {
    done(escapeResult_);
}

QString TMessageForm::GetFormText() const {
    const QString divider = QString(27, '-') + "\r\n";
    QString captions;
    for (const QPushButton* button : findChildren<QPushButton*>()) captions += "   " + button->text().remove('&');
    return divider + windowTitle() + "\r\n" + divider + Message->text() + "\r\n" + divider + captions + "\r\n" +
           divider;
}

void TMessageForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_C || event->modifiers() != Qt::ControlModifier) {
        TModalForm::keyPressEvent(event);
        return;
    }
    QApplication::beep();
    QApplication::clipboard()->setText(GetFormText());
}

std::unique_ptr<TMessageForm> CreateMessageDialog(const QString& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons) {
    return std::make_unique<TMessageForm>(msg, dlgType, buttons);
}

TModalResult MessageDlg(const QString& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, int helpCtx) {
    const auto dialog = CreateMessageDialog(msg, dlgType, buttons);
    dialog->HelpContext = helpCtx;
    return dialog->ShowModal();
}

bool RefuseWith(const QString& msg) {
    MessageDlg(msg, mtWarning);
    return false;
}

bool Confirm(const QString& question) {
    return MessageDlg(question, mtConfirmation, mbYes | mbNo) == mrYes;
}

}  // namespace vexa
