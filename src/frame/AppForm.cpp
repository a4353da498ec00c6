/*
 * Ties a business window to the host's named objects and takes it through its start-up.
 * Connections and pool objects are fetched at first use and cached, and the destructor gives the
 * borrowed ones back. DoInit runs InitBusiForm, which loads the operator context and registers F1.
 * FormShow is queued once the window is both started and visible, whichever of DoInit and
 * showEvent comes last.
 */
#include "frame/AppForm.h"

#include <QFontDatabase>
#include <QIcon>

#include "frame/Resources.h"
#include "frame/Tools.h"
#include "platform/Numbers.h"

namespace vexa {
namespace {

constexpr quint16 kKeyF1 = 112;

QString ConnectionName(TProtocolKind kind) {
    return kind == pkMv1 ? "Mv1Comm" : kind == pkMv2 ? "Mv2Comm" : "K4Comm";
}

/// The pool's classes of a connection's envelope packer and reader, spelt once: every request asks for them.
struct TEnvelopeClasses {
    QString Packer;
    QString Unpacker;
};

// The names are built from ConnectionName: pkMv1 gives "TMv1CommDataPacker" and
// "TMv1CommDataUnpacker". A kind outside the table gets the entry of pkK4, just as ConnectionName
// falls back to "K4Comm".
const TEnvelopeClasses& EnvelopeClasses(TProtocolKind kind) {
    static const std::map<TProtocolKind, TEnvelopeClasses> classes = [] {
        std::map<TProtocolKind, TEnvelopeClasses> all;
        for (const TProtocolKind known : {pkMv1, pkMv2, pkK4}) {
            const QString name = 'T' + ConnectionName(known);
            all[known] = {name + "DataPacker", name + "DataUnpacker"};
        }
        return all;
    }();
    const auto found = classes.find(kind);
    return found != classes.end() ? found->second : classes.at(pkK4);
}

}  // namespace

TAppForm::TAppForm(QWidget* owner) : TBizFormBase(owner) {
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    setWindowIcon(QPixmap::fromImage(QImage(ResourcePath("icon.png"))));
    setEnabled(false);
}

TAppForm::~TAppForm() {
    // An entry can be null, because a Borrow that got nothing leaves its slot in the map. A filled
    // entry implies that pool_ is set, since it came through GetObjectPool.
    for (const auto& [className, object] : borrowed_) {
        if (object) pool_->GiveBack(*object);
    }
    TBizFormBase::UnregisterHotKey(HotKeyID);
}

IObjectPool& TAppForm::GetObjectPool() {
    if (!pool_) pool_ = &Require<IObjectPool>("ObjectPool");
    return *pool_;
}

IConnection& TAppForm::GetComm(TProtocolKind kind) {
    // A reference to the map's slot, so the assignment below is what caches the connection. When
    // Require throws, the slot stays null and the next call looks again.
    IConnection*& connection = connections_[kind];
    if (!connection) connection = &Require<IConnection>(ConnectionName(kind));
    return *connection;
}

TK4CommDataPacker& TAppForm::GetCommPacker(TProtocolKind kind) {
    return Borrow<TK4CommDataPacker>(EnvelopeClasses(kind).Packer);
}

TK4CommDataUnpacker& TAppForm::GetCommUnpacker(TProtocolKind kind) {
    return Borrow<TK4CommDataUnpacker>(EnvelopeClasses(kind).Unpacker);
}

ILayoutForm* TAppForm::OpenLayoutFormByID(int id) {
    auto* opener = FindHostObject<ILayoutOpener>("OpenBizLayOutFormByID");
    return opener ? opener->OpenLayout(id) : nullptr;
}

void TAppForm::LoadCommonInfo() {
    INamedValues& personal = GetPersonalData();
    const auto text = [&](const char* key) { return VarToStr(personal.GetValue(key)); };
    // A missing or non-numeric entry becomes 0 instead of ending the start-up.
    const auto number = [&](const char* key) { return TryStrToInt(text(key)).value_or(0); };
    const auto code = [&](const char* key, QChar fallback) { return text(key).isEmpty() ? fallback : text(key).at(0); };

    // The menu id is the layout window's object name without its first character: "W4200" would
    // give 4200, and a name with no number there gives 0.
    MenuID = TryStrToInt(GetLayoutForm().GetWindow().objectName().mid(1)).value_or(0);
    CommonInfo.BranchNo = number("BranchNo");
    CommonInfo.MenuID = MenuID;
    CommonInfo.OperCode = text("OperCode");
    CommonInfo.OperName = text("OperName");
    CommonInfo.Password = text("Password");
    CommonInfo.Mac = text("mac");
    CommonInfo.OperatorKind = code("OperatorKind", '0');
    CommonInfo.ClientInput = code("ClientInput", '0');
    CommonInfo.MainBranchNo = number("MainBranchNo");
    CommonInfo.Dictionary = GetDictionary();
    CommonInfo.BusinessList = GetBusinessList();
    CommonInfo.BranchList = GetBranchList();
    CommonInfo.Functions = GetFunctions();
    CommonInfo.LoginType = code("LoginType", '1');
    // Unlike the nullable lists above, NamedVar is required: without it this throws and the
    // start-up ends here.
    CommonInfo.AppDir = VarToStr(Require<INamedValues>("NamedVar").GetValue("AppDir"));
    CommonInfo.SysID = number("SysID");
    CommonInfo.OperNodeID = number("OperNodeID");
    CommonInfo.MainBranchName = text("MainBranchName");

    HotKeyID = MenuID;
    RegisterHotKey(HotKeyID, kKeyF1, 2);
}

void TAppForm::DoInit() {
    // A repeated request is ignored. When InitBusiForm throws, the stage stays at Starting, so the
    // start-up is not tried again.
    if (stage_ != TStage::Created) return;
    stage_ = TStage::Starting;
    InitBusiForm();
    stage_ = TStage::Started;
    setEnabled(true);
    // A window shown before its start-up ended was turned away in showEvent, so it gets its chance
    // here.
    QueueFormShow();
}

void TAppForm::showEvent(QShowEvent* event) {
    TBizFormBase::showEvent(event);
    QueueFormShow();
}

/// Queued, because FormShow sends requests and may show messages while the host is still switching its pages.
void TAppForm::QueueFormShow() {
    if (stage_ != TStage::Started || !isVisible()) return;
    // Set before the call is queued, so that another showEvent in the meantime cannot queue a
    // second FormShow.
    stage_ = TStage::Shown;
    const auto run = [this] { RunHandler(this, [this] { FormShow(); }); };
    // With the window as context object, Qt drops the call if the window is destroyed first.
    QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
}

void TAppForm::DoHotKey(int id) {
    if (id != HotKeyID) return;
    if (auto* help = FindHostObject<IOnLineHelp>("OnLineHelp")) help->ShowMenuHelp(CommonInfo.MenuID);
}

void TAppForm::InitBusiFormUI() {
    const QChar inputMode = StrToChar(VarToStr(GetPersonalData().GetValue("ClientInput")));
    if (auto* manager = FindHostObject<IUIManage>("UIManage")) {
        // The dictionary comes from CommonInfo, which LoadCommonInfo fills during the start-up,
        // while the input mode is read afresh at each activation.
        manager->SetInputMode(inputMode, CommonInfo.Dictionary);
        manager->ManageWindow(nullptr);
    }
}

}  // namespace vexa
