/*
 * Runs the window for negotiated and refinancing applications. Entering a client fills three
 * lists: refinancing quotes, negotiated quotes and the applications already filed. FileApplication
 * turns the entry panel into one application and submits it according to its mode. Imports go
 * through the shared TApplyForm code, to which kNegoImport gives the sheet, the row check and the
 * batch, and PrepareImport the market parameters. VexaApply is shared by all the queries, so its
 * results have to be used before the next one replaces them.
 */
#include "windows/applications/NegoApply.h"

#include "frame/Tools.h"
#include "ui_frmVexaNegoApply.h"
#include "windows/applications/ApplyColumns.h"
#include "windows/applications/Limits.h"

namespace vexa {
namespace {

constexpr int kMaxApplicableCheck = 21038;
// Joins the sheet layout to the check and batch that belong to it; the three must be changed
// together.
constexpr TImportKind kNegoImport{"非竞价", kNegoSheet, &TImportChecks::CheckNegoRow, kNegoBatch};

using Rate = TClientRate;
using R = TVexaPreApply;

// The quote lists share these columns and differ only in the caption of the occupied rate.
TColumns<Rate> TermAndRateColumns(const QString& occupiedRate) {
    return {NumberColumn("期限天数", &Rate::vexa_term), RateColumn("使用利率", &Rate::vexaused_rate),
            RateColumn("占用未使用利率", &Rate::vexaunused_rate), RateColumn(occupiedRate, &Rate::vexaoccuped_rate)};
}

TColumns<Rate> NegoRateColumns(IDictionary* dict, const TColumns<Rate>& client) {
    return TColumns<Rate>{ModeColumn<Rate>(dict)} + client +
           TColumns<Rate>{FinanceTypeColumn<Rate>(dict), TextColumn("证券代码", &Rate::stock_code),
                          TextColumn("来源编号", &Rate::vexasrcgroup_id)} +
           TermAndRateColumns("议价利率") +
           TColumns<Rate>{NumberColumn("T+0可融券数量", &Rate::enable_slo_amount_t0),
                          NumberColumn("T+3可融券数量", &Rate::enable_slo_amount_t3),
                          TextColumn("备注", &Rate::remark)};
}

TColumns<Rate> RefRateColumns(IDictionary* dict) {
    return TColumns<Rate>{ModeColumn<Rate>(dict), NumberColumn("券商编号▲", &Rate::company_no),
                          FinanceTypeColumn<Rate>(dict), TextColumn("证券代码", &Rate::stock_code)} +
           TermAndRateColumns("转融通利率") + TColumns<Rate>{TextColumn("备注▲", &Rate::remark)};
}

// The import list shows amounts without decimals, the list of applications with two.
TColumns<R> SizeAndRateColumns(const QString& balanceFormat) {
    return TColumns<R>{NumberColumn("申请金额", &R::entrust_balance, balanceFormat),
                       NumberColumn("申请数量", &R::entrust_amount, "0")} +
           ApplyRateColumns();
}

TColumns<R> NegotiationColumns(IDictionary* dict) {
    return {DictColumn("议价期限类型", &R::nego_term_type, dict, "nego_term_type"),
            TextColumn("资券组合编号", &R::vexacomgroup_id)};
}

TColumns<R> ApplicationColumns(IDictionary* dict) {
    return TColumns<R>{ModeColumn<R>(dict),
                       TextColumn("申请编号", &R::vexaapply_id),
                       ExchangeColumn(dict),
                       FinanceTypeColumn<R>(dict),
                       TextColumn("证券代码", &R::stock_code),
                       TextColumn("证券名称", &R::stock_name),
                       TextColumn("来源编号", &R::vexasrcgroup_id),
                       NumberColumn("期限天数", &R::vexa_term)} +
           SizeAndRateColumns("0.00") + TColumns<R>{StatusColumn(dict)} + NegotiationColumns(dict);
}

// The rows have not been filed yet, so there is no application number or status to show.
TColumns<R> ImportColumns(IDictionary* dict) {
    return TColumns<R>{ModeColumn<R>(dict), TextColumn("来源编号", &R::vexasrcgroup_id), ExchangeColumn(dict),
                       FinanceTypeColumn<R>(dict)} +
           SecurityAndTermColumns<R>() + SizeAndRateColumns("0") + NegotiationColumns(dict);
}

}  // namespace

TfrmVexaNegoApply::TfrmVexaNegoApply(QWidget* owner)
    : TApplyForm(owner, kNegoImport), ui_(std::make_unique<Ui::frmVexaNegoApply>()) {
    // The controls exist only after this call, so Bind and the handlers below must follow it.
    ui_->setupUi(this);
    Bind(*ui_, ui_->rzpgNegoApply, ui_->hedstockcode, ui_->btnImp);
    for (TZr08Edit* rate : {ui_->edtApplyRate, ui_->edtUsedRate, ui_->edtUnusedRate}) {
        rate->SetStyle(esNumeric, 4);
        // The same ceiling of 1 that the import applies to these rates.
        rate->MaxValue = 1;
    }
    ui_->hedValidDate->SetStyle(esDate);
    // Both may be left blank; btnOKClick puts in an end date for the first.
    ui_->hedValidDate->Nullable = ui_->edtGroupId->Nullable = true;

    ui_->btnReStock->OnClick = [this] {
        if (HasAccountText()) ResetClientAndInput();
    };
    ui_->hlvNegoRate->OnDblClick = ui_->hlvRefRate->OnDblClick = [this] { hlvNegoRateDblClick(); };
    ui_->hcmbapplymode->OnChange = [this] { hcmbapplymodeChange(); };
    ui_->hcmbfinancetype->OnChange = [this] { hcmbfinancetypeChange(); };
    ui_->hcmbfinancetype->OnValidate = [this] { return hcmbfinancetypeValidate(); };
    ui_->HcmbExchtype->OnChange = [this] { HcmbExchtypeChange(); };
    ui_->hedstockcode->OnChange = [this] { hedstockcodeChange(); };
    ui_->hedstockcode->OnValidate = [this] { return hedstockcodeValidate(); };
    ui_->cbbSrc->OnChange = [this] { cbbSrcChange(); };
    // Used for its side effect: it refreshes the negotiation terms on offer and accepts every
    // value.
    ui_->cbbSrc->OnValidate = [this] {
        OfferNegoTermTypes();
        return true;
    };
    ui_->hcmbApplyTerm->OnChange = [this] { MoveToRate(); };
    ui_->edtApplyTerm->OnChange = [this] { ForgetMaximum(); };
    ui_->edtApplyTerm->OnValidate = [this] { return edtApplyTermValidate(); };
    ui_->edtApplyRate->OnEnter = [this] { edtApplyRateEnter(); };
    ui_->edtApplyRate->OnValidate = [this] { return edtApplyRateValidate(); };
    ui_->edtEntrustNum->OnEnter = [this] { edtEntrustNumEnter(); };
    ui_->edtEntrustNum->OnValidate = [this] { return edtEntrustNumValidate(); };
    ui_->hedValidDate->OnValidate = [this] { return hedValidDateValidate(); };
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, and the header for
// that type is included above.
TfrmVexaNegoApply::~TfrmVexaNegoApply() = default;

void TfrmVexaNegoApply::InitBusiForm() {
    TApplyForm::InitBusiForm();
    LoadTermCodes();

    IDictionary* dict = CommonInfo.Dictionary;
    // A quote does not carry the client's details, so these columns ignore the row and read the
    // current client whenever a cell is produced.
    const TColumns<Rate> client = {{"资产账号", [this](const Rate&) { return Client().fund_account; }},
                                   {"客户名称", [this](const Rate&) { return Client().client_name; }}};
    // The views are created here, so ClearClient and the loading methods may use them only after
    // InitBusiForm.
    negoRates_.emplace(*ui_->hlvNegoRate, NegoRateColumns(dict, client));
    refRates_.emplace(*ui_->hlvRefRate, RefRateColumns(dict));
    applications_.emplace(*ui_->hlvNoBidAPP, ApplicationColumns(dict));
    ImportView.emplace(*ui_->hlvNegoApplyImp, ImportColumns(dict));
}

void TfrmVexaNegoApply::FormShow() {
    FillCodes(*ui_->hcmbfinancetype, "finance_type", "01");
    SysConfig.GetCharConfig(kMaxApplicableCheck, MaxApplicableCheck);
    // A missing setting counts as '1'.
    if (IsBlank(MaxApplicableCheck)) MaxApplicableCheck = '1';
    OfferTermControl(IsTermFree());
    FillCodes(*ui_->hcmbapplymode, "vexaapply_mode", "12");
    FillCodes(*ui_->HcmbExchtype, "exchange_type", "1,2");
    ui_->cbbNegoTermType->SetItems(FillDictItems(CommonInfo.Dictionary, "nego_term_type", {}));
    InitDate = SysArg.GetInitDate();
    VexaApply.QueryQuotaParams(VexaApply.QuotaType, true);
    // Comes last, once the code lists, the date and the quota parameters are in place.
    ResetInput();
}

void TfrmVexaNegoApply::ShowClient() {
    // The base class goes first, as ReloadLists does nothing until there is a client.
    TApplyForm::ShowClient();
    ReloadLists();
}

void TfrmVexaNegoApply::ClearClient() {
    TApplyForm::ClearClient();
    ui_->lbGroupName->clear();
    negoRates_->Clear();
    refRates_->Clear();
    applications_->Clear();
    // The maximum was worked out for the client that is now gone.
    ForgetMaximum();
}

// Both quote queries put their answer into VexaApply.ClientRates, so each loader shows its result
// before the next one starts.
void TfrmVexaNegoApply::ReloadLists() {
    if (!HasClient()) return;
    LoadRefRates();
    LoadNegoRates();
    LoadApplications();
}

// Leaves the quotes in VexaApply.ClientRates for either mode and returns whether the query
// succeeded. Only the refinancing query also needs the branch and the date.
bool TfrmVexaNegoApply::QueryRates(QChar mode, int term, int action) {
    const TClient client = Client();
    const QString code = ui_->hedstockcode->text();
    const QString exchange = ui_->HcmbExchtype->Checked();
    return mode == kRefinancing
               ? VexaApply.QueryRefRates(client.fund_account, client.branch_no, FinanceType(), code, exchange, term,
                                         InitDate, action, true)
               : VexaApply.QueryClientRates(FinanceType(), client.fund_account, code, exchange, term, action, true);
}

void TfrmVexaNegoApply::LoadRefRates() {
    // A term that is blank or not a number is sent as 0. When the query fails, the list keeps what
    // it showed before.
    if (QueryRates(kRefinancing, TryStrToInt(TermText()).value_or(0), 1)) refRates_->Show(VexaApply.ClientRates);
}

void TfrmVexaNegoApply::LoadNegoRates() {
    if (QueryRates(kNegotiated, 0, 1)) negoRates_->Show(VexaApply.ClientRates);
}

void TfrmVexaNegoApply::LoadApplications() {
    applications_->Show(QueryApplications("1,2"));
}

void TfrmVexaNegoApply::btnOKClick() {
    // Filled in before the base class takes over, because FileApplication reads the field as a
    // number.
    if (ui_->hedValidDate->IsEmpty()) ui_->hedValidDate->setText(kNoEndDate);
    TApplyForm::btnOKClick();
}

void TfrmVexaNegoApply::FileApplication() {
    // A reference to CurApply, so everything set below also changes the application that VexaApply
    // holds.
    TVexaPreApply& apply = VexaApply.CurApply = BeginApplication(Mode(), FinanceType());
    apply.apply_valid_date = ui_->hedValidDate->GetAsInteger();
    // Only negotiated securities have a choice of term type; the rest get '0', as in CheckNegoRow.
    apply.nego_term_type = IsNegotiatedSecurities() ? StrToChar(ui_->cbbNegoTermType->Checked()) : '0';
    apply.vexasrcgroup_id = ui_->cbbSrc->Checked();
    apply.vexacomgroup_id = ui_->edtGroupId->text().trimmed();

    // With the fields hidden, the rates come from the values that the window remembers in UsedRate
    // and UnusedRate.
    const bool ratesShown = !ui_->edtUsedRate->isHidden();
    apply.vexaused_rate = ratesShown ? ui_->edtUsedRate->GetAsFloat() : UsedRate;
    apply.vexaunused_rate = ratesShown ? ui_->edtUnusedRate->GetAsFloat() : UnusedRate;

    const bool funds = apply.finance_type == kFunds;
    if (funds) {
        // The same edit takes an amount for funds and a quantity for securities, so the finance
        // type decides how it is read.
        apply.entrust_balance = ui_->edtEntrustNum->GetAsFloat();
        // The security fields of a funds application are sent as a blank, not as empty strings.
        apply.stock_code = apply.stock_name = apply.stock_type = apply.exchange_type = apply.stock_account = " ";
    } else {
        AddSecurity(apply);
    }

    // Success is reported only when the submit call returns true.
    if (Mode() == kRefinancing ? VexaApply.SubmitRefApply(apply, true) : VexaApply.SubmitNegoApply(apply, true)) {
        ReportFiled(funds ? "申请金额：" + FormatFloat("0.00", apply.entrust_balance)
                          : "申请数量：" + FormatFloat("0", apply.entrust_amount));
    }
}

bool TfrmVexaNegoApply::PrepareImport(TImportChecks& checks) {
    checks.Market = QueryMarketParams(*this, InitDate);
    // The question appears only when there are no parameters. After a yes, Market stays empty and
    // FillImportRefRate refuses each STAR Market refinancing row that reaches it, while the other
    // rows go on as usual.
    return checks.Market || MsgBox("未查询到市场化约定申报参数，科创板无法进行转融通申请，是否继续操作？", "警告",
                                   kButtonsYesNo | kIconQuestion) == mrYes;
}

}  // namespace vexa
