#include "identity/ClientProperty.h"

#include <QFile>

#include "frame/Dictionaries.h"
#include "frame/Tools.h"
#include "host/ArchiveModule.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "ui_frmClientProperty.h"

namespace vexa {
namespace {

constexpr int kWriteOperationLog = 120068;
constexpr int kQueryDeputies = 141004;
constexpr int kQueryClientInfo = 143011;
constexpr int kQueryFundAccounts = 143014;

constexpr int kDeputyPage = 0;
constexpr int kArchivePage = 1;
constexpr QSize kDeputyModeSize(553, 312);

/// The beginning of the requests that list something of every branch.
TFields ListHeader(const TOperatorHeader& op, const TRequestField& password) {
    return {op.OpBranchNo(),   op.OperatorNo(), op.UserType(),   password,        op.OpStation(64),
            op.OpEntrustWay(), op.MenuId(),     op.FunctionId(), Int("branch_no")};
}

TRecordList<TClientFundAccount> QueryFundAccounts(TBusiForm& form, const QString& clientId) {
    const TOperatorHeader op(form.GetCommonInfo(), kQueryFundAccounts);
    const TFields fields{Str("audit_action", 1, "0"), Str("client_id", 18, clientId)};
    if (!form.Call(kQueryFundAccounts, ListHeader(op, op.OpPassword(15)) + fields)) return {};
    return form.Answer().ReadRecords<TClientFundAccount>([](TClientFundAccount& r) -> TAnswerFields {
        return {FIELD(r, branch_no), FIELD(r, client_id), FIELD(r, fund_account), FIELD(r, fundacct_status)};
    });
}

TRecordList<TDeputyInfo> QueryDeputies(TBusiForm& form, const QString& fundAccount) {
    const TOperatorHeader op(form.GetCommonInfo(), kQueryDeputies);
    const TFields fields{Str("fund_account", 18, fundAccount), Str("deputy_status", 1, " "), Str("id_kind", 1, " "),
                         Str("id_no", 32)};
    if (!form.Call(kQueryDeputies, ListHeader(op, Str("op_password", 15)) + fields)) return {};
    return form.Answer().ReadRecords<TDeputyInfo>([](TDeputyInfo& r) -> TAnswerFields {
        return {FIELD(r, fund_account), FIELD(r, branch_no),     FIELD(r, id_kind),       FIELD(r, id_no),
                FIELD(r, deputy_name),  FIELD(r, deputy_rights), FIELD(r, deputy_status), FIELD(r, address),
                FIELD(r, fax),          FIELD(r, zipcode),       FIELD(r, phonecode),     FIELD(r, e_mail),
                FIELD(r, beeppager),    FIELD(r, end_date),      FIELD(r, remark)};
    });
}

/// Of all the client's fund accounts; of the one account when the client is not known.
TRecordList<TDeputyInfo> LoadDeputies(TBusiForm& form, const QString& clientId, const QString& fundAccount) {
    if (IsBlank(clientId)) return IsBlank(fundAccount) ? TRecordList<TDeputyInfo>() : QueryDeputies(form, fundAccount);

    TRecordList<TDeputyInfo> deputies;
    for (const auto& account : QueryFundAccounts(form, clientId)) {
        std::ranges::copy(QueryDeputies(form, account->fund_account), std::back_inserter(deputies));
    }
    return deputies;
}

void Warn(const QString& text) {
    ShowMessageBox(text, "警告", kButtonOk);
}

}  // namespace

TfrmClientProperty::TfrmClientProperty(TBusiForm& owner, QChar showMode)
    : TModalForm(&owner), ui_(std::make_unique<Ui::frmClientProperty>()), form_(owner), showMode_(showMode) {
    ui_->setupUi(this);
    ui_->HcbbDeputy->OnChange = [this] { HcbbDeputyChange(); };
    ui_->hbtArchiveConfirm->OnClick = [this] { ConfirmClientImage(); };
    ui_->hbtOK->OnClick = [this] { done(mrCancel); };
}

TfrmClientProperty::~TfrmClientProperty() {
    ui_->rzpgcProperty->disconnect(this);
    if (!freeClientImage_) return;
    freeClientImage_();
    delete ui_->rzpFile;  // whatever the module has left in it must go before the module does
}

void TfrmClientProperty::FormShow() {
    LoadSettings();
    Connect(ui_->rzpgcProperty, &QTabWidget::currentChanged, this, [this] { rzpgcPropertyChange(); });
    rzpgcPropertyChange();
}

void TfrmClientProperty::LoadSettings() {
    const TRCommonInfo& info = form_.GetCommonInfo();
    clientId_ = info.ClientId;
    fundAccount_ = info.FundAccount;

    const TIniFile settings(info.AppDir + "Data\\vuduvir20.ini");
    const auto isZero = [&](const char* key, const char* fallback) {
        return StrToChar(settings.ReadString("SUB_PUBLIC", key, fallback)) == '0';
    };
    const bool deputyMode = showMode_ == '0';
    const bool deputies = deputyMode && !isZero("CLIENT_PROPERTY_DEPUTY", "1");
    const bool archive =
        !deputyMode && !isZero("CLIENT_PROPERTY_FILE", "0") && isZero("CLIENT_PROPERTY_FILE_TYPE", "0");

    ui_->rzpgcProperty->setTabVisible(kDeputyPage, deputies);
    ui_->rzpgcProperty->setTabVisible(kArchivePage, archive);
    ui_->rzpgcProperty->setCurrentIndex(deputyMode ? kDeputyPage : kArchivePage);
    ui_->hbtArchiveConfirm->setVisible(archive);
    if (deputyMode) resize(kDeputyModeSize);
    if (archive) LoadClientImage();
}

void TfrmClientProperty::rzpgcPropertyChange() {
    const int page = ui_->rzpgcProperty->currentIndex();
    if (!loadedPages_.insert(page).second) return;
    if (page == kDeputyPage) LoadDeputyPage();
    if (page == kArchivePage) LoadArchivePage();
}

void TfrmClientProperty::LoadDeputyPage() {
    deputies_ = LoadDeputies(form_, clientId_, fundAccount_);
    QStringList items;
    for (const auto& deputy : deputies_) items << deputy->fund_account + "|代理人:" + deputy->deputy_name;
    ui_->HcbbDeputy->Nullable = items.isEmpty();
    ui_->HcbbDeputy->SetItems(items);
    ui_->HcbbDeputy->SetItemIndex(0);
    HcbbDeputyChange();
}

void TfrmClientProperty::HcbbDeputyChange() {
    if (ui_->HcbbDeputy->IsEmpty()) ui_->HcbbDeputy->SetItemIndex(1);
    if (ui_->HcbbDeputy->IsEmpty()) return;

    const TDeputyInfo& deputy = *deputies_.at(ui_->HcbbDeputy->currentIndex());
    IDictionary* dict = form_.GetCommonInfo().Dictionary;
    ui_->lblFund_acct->setText(deputy.fund_account);
    ui_->lblDeputy_name->setText(deputy.deputy_name);
    ui_->lblDeputy_id_kind->setText(GetDictCaption(dict, "id_kind", deputy.id_kind));
    ui_->lblDeputy_id_no->setText(deputy.id_no);
    ui_->lblDeputy_rights->setText(GetDictCaptions(dict, "deputy_rights", deputy.deputy_rights));
    ui_->lblend_date->setText(QString::number(deputy.end_date));
    ui_->lblDeputy_phonecode->setText(deputy.phonecode);
}

void TfrmClientProperty::LoadArchivePage() {
    const TRCommonInfo& info = form_.GetCommonInfo();
    const TOperatorHeader op(info, kQueryClientInfo);
    const TFields request{op.OpBranchNo(),
                          op.OperatorNo(),
                          op.UserType(),
                          op.OpPassword(10),
                          op.OpStation(64),
                          op.OpEntrustWay(),
                          op.FunctionId(),
                          op.MenuId(),
                          Str("fund_account", 18, fundAccount_),
                          Str("client_id", 18, clientId_),
                          Int("branch_no", info.ClientBranchNo)};
    if (form_.Call(kQueryClientInfo, request) && form_.Answer().HasRow()) ShowClientInfo(form_.Answer());
}

void TfrmClientProperty::ShowClientInfo(const TAnswer& answer) {
    const auto caption = [&](const char* field, const char* dictName) {
        return GetDictCaption(form_.GetCommonInfo().Dictionary, dictName, answer.Char(field));
    };
    const bool hasFullName = !IsBlank(answer.Text("full_name"));
    if (!hasFullName) ui_->lb2->setText("客户名称:");
    ui_->lbClientID->setText(answer.Text("client_id"));
    ui_->lbFullName->setText(answer.Text(hasFullName ? "full_name" : "client_name"));
    ui_->lbOrganFlag->setText(caption("organ_flag", "organ_flag"));
    ui_->lbStatus->setText(caption("client_status", "holder_status"));
    ui_->lbIdKind->setText(caption("id_kind", "id_kind"));
    ui_->lbIDNo->setText(answer.Text("id_no"));
    ui_->lbIDBeginDate->setText(answer.Text("id_begindate"));
    ui_->lbIDEndDate->setText(answer.Text("id_enddate"));
}

void TfrmClientProperty::LoadClientImage() {
    const QString name = "c_lurvane.dll";
    const QString path = form_.GetCommonInfo().AppDir + "Biz\\" + name;
    if (!QFile::exists(NativePath(path))) return;

    const TLibrary& module = imageModule_.emplace(path);
    if (!module.IsLoaded()) return Warn("载入" + name + "组件(" + name + ")失败!");
    auto* showClientImage = module.Find<decltype(ShowClientImage)>("ShowClientImage");
    if (!showClientImage) return Warn("读取图像显示接口失败!");
    freeClientImage_ = module.Find<decltype(FreeClientImage)>("FreeClientImage");
    if (!freeClientImage_) return Warn("读取图像释放接口失败!");
    showClientImage(form_, *ui_->rzpFile, clientId_);
}

void TfrmClientProperty::ConfirmClientImage() {
    const TRCommonInfo& info = form_.GetCommonInfo();
    const TOperatorHeader op(info, kWriteOperationLog);
    const TFields request{
        op.OperatorNo(),
        op.OpBranchNo(),
        Int("branch_no", info.ClientBranchNo),
        op.OpStation(255),
        Int("service_no"),
        op.FunctionId(),
        Str("operator_action", 1, "F"),
        Str("client_id", 18, clientId_),
        Str("fund_account", 18),
        Str("trade_account", 15),
        Str("oper_code", 18),
        Int("business_flag", 7007),
        Float("occur_amount", 2),
        Float("occur_balance", 2),
        Int("join_date"),
        Int("join_serial_no"),
        Str("op_remark", 2000, "客户影像身份确认"),
        Int("curr_date"),
        Int("curr_time"),
        Int("init_date"),
        Str("money_type", 3),
        Str("receipt_flag", 1, "0"),
    };
    if (!form_.Call(kWriteOperationLog, request, true, 5000)) return;

    qint64 serialNo = 0;
    form_.Answer().Read({{"log_serial_no", &serialNo}});
    TBusiForm::MsgBox("客户身份信息确认，流水号[" + QString::number(serialNo) + "]！", "信息", kIconInformation);
}

}  // namespace vexa
