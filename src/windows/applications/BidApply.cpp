/*
 * Lists quotes, copies a double-clicked one into the entry panel and files the finished entry as a
 * bid application. The panel is a chain of exchange, security, term and source group: a change at
 * one step clears what depends on it further on. VexaApply holds the results of the queries, the
 * quota and the current application, so the order of queries and reads matters. Filing takes two
 * of its rates from the quotes loaded last.
 */
#include "windows/applications/BidApply.h"

#include "frame/Tools.h"
#include "ui_frmVexaBidApply.h"
#include "windows/applications/ApplyColumns.h"
#include "windows/applications/Display.h"

namespace vexa {
namespace {

// Stands first in the filter combo only; RefreshBidRate turns it into an empty group before the
// query.
constexpr const char* kAllGroups = "全部";
constexpr QChar kBidQuota = u'e';
constexpr TImportKind kBidImport{"竞价", kBidSheet, &TImportChecks::CheckBidRow, kBidBatch};

TColumns<TClientRate> QuoteColumns() {
    using R = TClientRate;
    return TColumns<R>{TextColumn("来源编号", &R::vexasrcgroup_id), TextColumn("来源名称", &R::vexasrcgroup_name)} +
           SecurityAndTermColumns<R>() +
           TColumns<R>{RateColumn("使用利率", &R::vexaused_rate), RateColumn("占用未使有利率", &R::vexaunused_rate),
                       RateColumn("参考占用利率", &R::vexaoccuped_rate), NumberColumn("参考数量", &R::grant_amount),
                       TextColumn("备注", &R::remark)};
}

using R = TVexaPreApply;

// The part that the application list and the import list have in common; each adds its own columns
// around it.
TColumns<R> BidColumns(IDictionary* dict) {
    return TColumns<R>{TextColumn("来源编号", &R::vexasrcgroup_id), ExchangeColumn(dict)} +
           SecurityAndTermColumns<R>() + ApplyRateColumns() +
           TColumns<R>{NumberColumn("申请数量", &R::entrust_amount, "0")};
}

}  // namespace

TfrmVexaBidApply::TfrmVexaBidApply(QWidget* owner)
    : TApplyForm(owner, kBidImport), ui_(std::make_unique<Ui::frmVexaBidApply>()) {
    ui_->setupUi(this);
    Bind(*ui_, ui_->rzpgcntrlapply, ui_->edtstockcode, ui_->btnImport);
    ui_->cbbSrcNO->Nullable = ui_->edtPreAppTerm->Nullable = ui_->edtQStockCode->Nullable = true;

    ui_->btnReStock->OnClick = [this] { ResetClientAndInput(); };
    ui_->btnQuery->OnClick = [this] { RefreshBidRate(); };
    ui_->hlvHQ->OnDblClick = [this] { hlvHQDblClick(); };
    ui_->cbbSrcNO->OnChange = [this] { ui_->lbgroupname->setText(SrcGroupName(ui_->cbbSrcNO->Checked().trimmed())); };
    ui_->HcmbExchtype->OnChange = [this] { HcmbExchtypeChange(); };
    ui_->edtstockcode->OnChange = [this] { edtstockcodeChange(); };
    ui_->edtstockcode->OnValidate = [this] { return edtstockcodeValidate(); };
    // The term can be chosen or typed, and either way the groups are loaded anew for it.
    ui_->hcmbApplyTerm->OnChange = ui_->edtApplyTerm->OnChange = [this] { LoadGroupsOfTerm(); };
    ui_->cbbSrc->OnChange = [this] { cbbSrcChange(); };
    ui_->edtEntrustNum->OnValidate = [this] {
        return Passes(CheckQuota(ui_->edtEntrustNum->GetAsFloat(), VexaApply, kQuantityWording));
    };
}

TfrmVexaBidApply::~TfrmVexaBidApply() = default;

void TfrmVexaBidApply::InitBusiForm() {
    TApplyForm::InitBusiForm();
    IDictionary* dict = CommonInfo.Dictionary;
    quotes_.emplace(*ui_->hlvHQ, QuoteColumns());
    applications_.emplace(*ui_->hlvBidApp, TColumns<R>{ModeColumn<R>(dict), TextColumn("申请编号", &R::vexaapply_id)} +
                                               BidColumns(dict) + TColumns<R>{StatusColumn(dict)});
    // Imported rows carry their own account, so this list shows it, while the application list
    // leaves it out.
    ImportView.emplace(*ui_->hlvBIdAppImp, TColumns<R>{TextColumn("资产账号", &R::fund_account)} + BidColumns(dict));
}

void TfrmVexaBidApply::FormShow() {
    TApplyForm::FormShow();
    LoadTermCodes();
    OfferTermControl(IsTermFree());
    FillCodes(*ui_->HcmbExchtype, "exchange_type", "1,2");
    InitDate = SysArg.GetInitDate();
    // The check of the quantity is handed VexaApply, so the quota type and its parameters are
    // loaded before anything is entered.
    VexaApply.QuotaType = kBidQuota;
    VexaApply.QueryQuotaParams(kBidQuota, true);
    ShowLevels({});
    ResetInput();
}

void TfrmVexaBidApply::ResetInput() {
    ui_->hedZrID->Focus();
    applications_->Clear();
    quotes_->Clear();
    ui_->rzpHQ->setCurrentWidget(ui_->rztbshtTabSheetHQ);
    ui_->cbbSrcNO->ChooseNone();
    ui_->lbgroupname->clear();
    ui_->edtPreAppTerm->Reset();
    ui_->edtQStockCode->Reset();
    ui_->HcmbExchtype->ChooseNone();
    // This one call empties the rest of the entry panel: security, term, groups, rate and
    // quantity.
    HcmbExchtypeChange();
}

void TfrmVexaBidApply::ShowClient() {
    TApplyForm::ShowClient();
    ReloadLists();
    getVexaSrcGroupId({}, {}, 0, *ui_->cbbSrcNO);
}

void TfrmVexaBidApply::ClearClient() {
    TApplyForm::ClearClient();
    applications_->Clear();
}

// Quotes do not depend on a client, so they are refreshed even when there is none.
void TfrmVexaBidApply::ReloadLists() {
    if (HasClient()) LoadApplications();
    RefreshBidRate();
}

void TfrmVexaBidApply::ApplyPageChanged(bool importPage) {
    HasImportRows = false;  // rows are saved only while the page on which they were imported stays open
    if (!importPage) ImportView->Clear();
    TApplyForm::ApplyPageChanged(importPage);
}

// The lists.

void TfrmVexaBidApply::LoadApplications() {
    applications_->Clear();
    applications_->Show(QueryApplications(kBid));
}

void TfrmVexaBidApply::RefreshBidRate() {
    TZr08Edit& termFilter = *ui_->edtPreAppTerm;
    // An empty filter counts as 0, while text that is no integer gives no value at all. So "28"
    // queries that term, an empty filter queries with 0, and "abc" brings the message and leaves
    // the old list standing.
    const auto term = termFilter.IsEmpty() ? 0 : TryStrToInt(termFilter.text());
    if (!term) {
        MsgBox(termFilter.Caption() + "应为整数!", "提示", kButtonOk);
        termFilter.Refocus();
        return;
    }
    quotes_->Clear();
    // A typed 0 would be sent just like an empty filter and bring unfiltered quotes, so it shows
    // an empty list instead.
    if (term == 0 && !termFilter.IsEmpty()) return;

    const QString group = ui_->cbbSrcNO->Checked();
    VexaApply.QueryBidRates(group == kAllGroups ? QString() : group, ui_->edtQStockCode->text(), {}, *term, true);
    // The rates also stay in VexaApply.ClientRates, where FileApplication looks for the matching
    // quote.
    quotes_->Show(VexaApply.ClientRates);
}

void TfrmVexaBidApply::hlvHQDblClick() {
    const auto quote = quotes_->Selected();
    if (!quote) return;

    ui_->lblStkCode->setText(quote->stock_code);
    ui_->lblStockName->setText(quote->stock_name);
    ui_->lbSRc->setText(quote->vexasrcgroup_name);
    ui_->lbTerm->setNum(quote->vexa_term);
    ui_->lbRate->setText(FloatToStr(quote->vexaoccuped_rate));
    ui_->lbGrantNum->setText(FloatToStr(quote->grant_amount));
    // The levels of the previous quote go before the new ones are queried, so that they do not
    // stand under the new headings.
    ShowLevels({});

    // The security is only copied: it is checked when the operator confirms.
    ui_->HcmbExchtype->SetChecked(quote->exchange_type);
    // Has to come before the copying, because it empties the security, term, rate and quantity and
    // would wipe out what the next lines set.
    HcmbExchtypeChange();
    CopyStockCode(quote->stock_code, quote->exchange_type);
    ui_->edtstockname->setText(quote->stock_name);
    SetTerm(QString::number(quote->vexa_term));
    ui_->edtApplyRate->Focus();
    ui_->rzpHQ->setCurrentWidget(ui_->TabHQdetails);

    VexaApply.QueryBidLevels(quote->vexasrcgroup_id, quote->stock_code, quote->exchange_type, quote->vexa_term, true);
    // Takes the levels out of PreApplies and leaves it empty, since lists of applications arrive
    // in the same place.
    ShowLevels(std::exchange(VexaApply.PreApplies, {}));

    // The groups have to be loaded for the copied term before one of them can be chosen.
    LoadGroupsOfTerm();
    ui_->cbbSrc->SetChecked(quote->vexasrcgroup_id);
    // If the quote's group is not among those loaded, the combo stays empty and so does the name
    // beside it.
    if (!ui_->cbbSrc->IsEmpty()) ui_->lbsrcname->setText(quote->vexasrcgroup_name);
}

// Fills five places whatever the length of the list: missing levels are shown from a blank record,
// and levels beyond the fifth are ignored. Amounts of 300 and 150 give bars of 100 and 50 pixels
// and three of no width. An empty list therefore clears the display.
void TfrmVexaBidApply::ShowLevels(const TVexaPreApplyList& levels) {
    const std::array rateLabels{ui_->lbb1, ui_->lbb2, ui_->lbb3, ui_->lbb4, ui_->lbb5};
    const std::array amountLabels{ui_->lbbl1, ui_->lbbl2, ui_->lbbl3, ui_->lbbl4, ui_->lbbl5};
    const std::array bars{ui_->shpb1, ui_->shpb2, ui_->shpb3, ui_->shpb4, ui_->shpb5};

    std::array<double, 5> amounts{};
    for (size_t i = 0; i < amounts.size(); ++i) {
        const TVexaPreApply level = i < levels.size() ? *levels[i] : TVexaPreApply();
        amounts[i] = level.entrust_amount;
        rateLabels[i]->setText(FloatToStr(level.vexaapply_rate));
        amountLabels[i]->setText(FloatToStr(level.entrust_amount));
    }
    const auto widths = LevelBarWidths(amounts);
    for (size_t i = 0; i < bars.size(); ++i) bars[i]->setFixedWidth(widths[i]);
}

// The entry panel.

void TfrmVexaBidApply::getVexaSrcGroupId(const QString& exchange, const QString& stockCode, int term,
                                         TZr08ComboBox& combo) {
    // The choice of all groups belongs to the quote filter alone; the entry panel's combo starts
    // empty, as an application names a single group.
    combo.SetItems(&combo == ui_->cbbSrcNO ? QStringList{kAllGroups} : QStringList());
    ui_->lbsrcname->clear();
    const TBusiField criteria = {{"action_in", 0},
                                 {"init_date", SysArg.GetInitDate()},
                                 {"exchange_type", StrToChar(exchange)},
                                 {"stock_code", stockCode},
                                 {"vexa_term", term}};
    LoadSrcGroups(criteria, combo, false);
}

// The old groups go first, so without a term there is nothing to choose from.
void TfrmVexaBidApply::LoadGroupsOfTerm() {
    ClearGroups();
    if (TermText().isEmpty()) return;
    getVexaSrcGroupId(ui_->HcmbExchtype->Checked(), ui_->edtstockcode->text(), Term(), *ui_->cbbSrc);
}

void TfrmVexaBidApply::ClearGroups() {
    ui_->cbbSrc->SetItems({});
    ui_->lbsrcname->clear();
}

// The head of the chain: edtstockcodeChange is called outright, so the security, term and groups
// are forgotten even if Reset raises no event.
void TfrmVexaBidApply::HcmbExchtypeChange() {
    ui_->edtstockcode->Reset();
    edtstockcodeChange();
    ui_->edtApplyRate->Reset();
    ui_->edtEntrustNum->Reset();
}

// Should emptying the term raise its OnChange, LoadGroupsOfTerm finds no term and stops after
// clearing.
void TfrmVexaBidApply::edtstockcodeChange() {
    ForgetSecurity();
    ClearGroups();
    SetTerm({});
}

bool TfrmVexaBidApply::edtstockcodeValidate() {
    if (ui_->edtstockcode->IsEmpty()) return false;
    SettleStockCode();
    return CheckSecurity(kBid);
}

// Rate and quantity were entered for one group, so another choice discards them.
void TfrmVexaBidApply::cbbSrcChange() {
    ui_->edtEntrustNum->Reset();
    ui_->edtApplyRate->Reset();
    ui_->lbsrcname->setText(SrcGroupName(ui_->cbbSrc->Checked()));
}

void TfrmVexaBidApply::FileApplication() {
    // The new application is stored in VexaApply.CurApply and apply refers to it, so the lines
    // below complete the stored one.
    TVexaPreApply& apply = VexaApply.CurApply = BeginApplication(kBid, kSecurities);
    apply.money_type = '0';
    apply.vexasrcgroup_id = ui_->cbbSrc->Checked();
    AddSecurity(apply);

    // A quote fits only if group, security, exchange and term all agree, so apply must hold these
    // before the search. It covers just the last quote query: if the filters left the quote out,
    // both rates keep the values that apply already has.
    const auto quote = std::ranges::find_if(VexaApply.ClientRates, [&](const auto& q) {
        return q->vexasrcgroup_id == apply.vexasrcgroup_id && q->stock_code == apply.stock_code &&
               q->exchange_type == apply.exchange_type && q->vexa_term == apply.vexa_term;
    });
    if (quote != VexaApply.ClientRates.end()) {
        apply.vexaused_rate = (*quote)->vexaused_rate;
        apply.vexaunused_rate = (*quote)->vexaunused_rate;
    }
    if (VexaApply.SubmitBidApply(apply, true)) ReportFiled("申请数量：" + FormatFloat("0.00", apply.entrust_amount));
}

}  // namespace vexa
