/*
 * Starts a business window, serves its hot keys and keeps track of the current client.
 * InitBusiForm runs the inherited start-up, insists on a filled audit list and then registers the
 * keys of kHotKeys, the table that DoHotKey searches as well. The client is held in the
 * TClientContext part of CommonInfo, with InfoLevel beside it; F5, F6 and F7 do nothing while no
 * client is set.
 */
#include "frame/BusiForm.h"

#include <QApplication>
#include <QScopedValueRollback>

#include <algorithm>

#include "controls/IDEdit.h"
#include "frame/Dictionaries.h"
#include "platform/Gbk.h"
#include "platform/Paths.h"

namespace vexa {
namespace {

constexpr quint16 kKeyF7 = 118;

struct THotKey {
    int Id;
    quint16 Key;
    quint8 Shift;
    void (TBusiForm::*Action)();
};

// The ids must differ from the window's menu id, under which TAppForm registers F1, or DoHotKey
// would run both actions for one key.
constexpr THotKey kHotKeys[] = {
    {27, 27, 0, &TBusiForm::CloseForm},               // Esc
    {1000, 116, 2, &TBusiForm::ShowClientProperty},   // F5
    {1001, 117, 2, &TBusiForm::ShowClientArchive},    // F6
    {1002, kKeyF7, 0, &TBusiForm::OpenClientLayout},  // F7
};

constexpr int kClientLayoutId = 4200;
constexpr int kHintMilliseconds = 6000;

/// Names a client to the host's client layout. The buffer is freed with the message unless a window accepts it.
class TOpenClientMessage : public TWindowMessage {
public:
    TOpenClientMessage(char kind, const QString& account) : TWindowMessage(kMsgOpenClient, 0, 0) {
        // The length has to fit into the single byte at index 6, hence the cut to 255. An account
        // of 12 GBK bytes stores 12 there and fills indexes 7 to 18.
        const QByteArray text = ToGbk(CutToGbkLength(account, 255));
        (*buffer_)[0] = kind;
        (*buffer_)[6] = static_cast<char>(text.size());
        std::ranges::copy(text, buffer_->begin() + 7);
        WParam = reinterpret_cast<qintptr>(buffer_.get());
    }

    ~TOpenClientMessage() override {
        if (isAccepted()) std::ignore = buffer_.release();
    }

private:
    std::unique_ptr<TClientBuffer> buffer_ = std::make_unique<TClientBuffer>();
};

}  // namespace

TBusiForm::~TBusiForm() {
    // F7 goes later, with all that the window still has, when the base takes its leave of the layout.
    for (const THotKey& hotKey : kHotKeys) {
        if (hotKey.Key != kKeyF7) TBizFormBase::UnregisterHotKey(hotKey.Id);
    }
}

void TBusiForm::InitBusiForm() {
    TAppForm::InitBusiForm();
    PopupMsg = FindHostObject<IPopupMsg>("PopupMsg");
    AuditList = FindHostObject<IAuditList>("Auditionlist");
    if (!AuditList || AuditList->GetFunctions().empty()) {
        MsgBox("FunctionList*.xml文件缺少或已经损坏,不允许执行业务模块", "警告!", kIconInformation);
        CloseForm();
        // Also skips the rest of an override that called this one, and DoInit then leaves the
        // window disabled.
        throw EAbort();
    }

    ResetFieldList();
    DllName = GetDllFileName();
    for (const THotKey& hotKey : kHotKeys) RegisterHotKey(hotKey.Id, hotKey.Key, hotKey.Shift);
    InfoLevel = 0;
    HintMsg = RegisterWindowMessage(kHintMessageName);
}

void TBusiForm::CloseForm() {
    // If a handler is running, closeEvent turns this down and notes the wish for EndHandler.
    SendFormMessage(kMsgClose, 0, 0);
    GetLayoutForm().Close();
}

void TBusiForm::DoHotKey(int id) {
    TAppForm::DoHotKey(id);
    for (const THotKey& hotKey : kHotKeys) {
        if (hotKey.Id == id) (this->*hotKey.Action)();
    }
}

void TBusiForm::SetClientBranch(int branchNo) {
    CommonInfo.ClientBranchNo = branchNo;
    if (!hintsMuted_) ShowBranchHint();
}

void TBusiForm::ShowBranchHint() {
    QWidget* target = findChild<TBizFormBase*>(QString(), Qt::FindDirectChildrenOnly);
    if (!target) target = this;
    // An active window other than the one that holds this form, such as a dialog, takes
    // precedence, so the hint appears where the operator is working.
    if (QWidget* active = ActiveWindow(); active && active != window()) target = active;

    QString hint = "当前客户所在的网点:" + QString::number(CommonInfo.ClientBranchNo);
    if (CommonInfo.BranchList) hint += '(' + GetBranchName(CommonInfo.BranchList, CommonInfo.ClientBranchNo) + ')';

    THintedEdit* const edits[] = {target->findChild<TZr08IDEdit*>(), target->findChild<TZr08IDRZEdit*>()};
    for (THintedEdit* edit : edits) {
        if (!edit) continue;
        edit->Hint = hint;
        PostWindowMessage(*edit, HintMsg, -1, kHintMilliseconds);
    }
}

void TBusiForm::ClearClientContext() {
    // Assigns only the base part, so the operator's own data in CommonInfo survives.
    static_cast<TClientContext&>(CommonInfo) = {};
    InfoLevel = 0;
}

void TBusiForm::KeepClientContext(const std::function<void()>& work) {
    // The three guards restore their values even when work throws. This one copies only the client
    // part, so changes that work makes to other fields of CommonInfo remain.
    const QScopedValueRollback<TClientContext> client(CommonInfo);
    const QScopedValueRollback infoLevel(InfoLevel);
    const QScopedValueRollback muted(hintsMuted_, true);
    work();
}

bool TBusiForm::HasIDInput(const QWidget& root) {
    // Validate is asked only of an edit whose text is empty, and the search ends at the first edit
    // that passes.
    return std::ranges::any_of(root.findChildren<TZr08IDEdit*>(),
                               [](TZr08IDEdit* edit) { return !edit->text().isEmpty() || edit->Validate(); });
}

bool TBusiForm::CanShowClient() const {
    // Either id is enough, since the two are joined before the test for blanks.
    return !(CommonInfo.FundAccount + CommonInfo.ClientId).trimmed().isEmpty() && HasIDInput(*this);
}

std::unique_ptr<TModalForm> TBusiForm::CreateClientProperty(QChar /*showMode*/) {
    return nullptr;
}

void TBusiForm::ShowClientProperty() {
    // F5 needs an InfoLevel above 0 as well, which F6 does not ask for.
    const auto dialog = InfoLevel > 0 && CanShowClient() ? CreateClientProperty('0') : nullptr;
    if (!dialog) return;
    if (auto* manager = FindHostObject<IUIManage>("UIManage")) manager->ManageWindow(dialog.get());
    dialog->ShowModal();
}

void TBusiForm::ShowClientArchive() {
    if (const auto dialog = CanShowClient() ? CreateClientProperty('1') : nullptr) dialog->ShowModal();
}

void TBusiForm::OpenClientLayout() {
    // The fund account wins when both are set. A blank account with client id "123" sends kind '6'
    // and "123".
    const bool byAccount = !CommonInfo.FundAccount.trimmed().isEmpty();
    const QString client = byAccount ? CommonInfo.FundAccount : CommonInfo.ClientId;
    if (client.trimmed().isEmpty()) return;

    ILayoutForm* layout = OpenLayoutFormByID(kClientLayoutId);
    if (IBizForm* receiver = layout ? layout->GetBizForm(0) : nullptr) {
        // Qt owns a posted event and deletes it after delivery, so the message must come from new
        // and must not be touched afterwards.
        QApplication::postEvent(&receiver->GetForm(), new TOpenClientMessage(byAccount ? '1' : '6', client));
    }
}

}  // namespace vexa
