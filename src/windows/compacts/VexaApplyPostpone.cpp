/*
 * Files extension applications for chosen compacts and shows existing applications and linked
 * compacts on further pages. A double click on a compact lists its refinancing compacts, and a
 * click on one of those lists the cash compacts linked to it. OK goes through ChooseCompacts and a
 * confirmation to SavePostpone, which hands the rows to SubmitPostponeRows. The application,
 * refinancing and linked tables exist only once InitBusiForm has run, and the handlers that use
 * them depend on that order.
 */
#include "windows/compacts/VexaApplyPostpone.h"

#include <algorithm>

#include "frame/ChnDialog.h"
#include "frame/Columns.h"
#include "ui_frmVexaApplyPostpone.h"
#include "windows/compacts/CompactBatch.h"

namespace vexa {
namespace {

constexpr const char* kGrouped = "###,###,###,###,##0.00";
constexpr int kLinkedPanelHeight = 135;

// Takes both the returned quantity and `entrust_amount2` off the compact: 1000 less 300 less 200
// shows as 500.00. Anything below 1e-7 shows as zero, which covers negative results and the
// residue of floating-point subtraction.
QString ExtendableAmountText(const TVexaCashCompact& compact) {
    const double amount = compact.compact_amount - compact.return_amount - compact.entrust_amount2;
    return FormatFloat(kGrouped, amount < 1e-7 ? 0 : amount);
}

// The main list and the linked list share these columns and differ only in the caption of the id.
TColumns<TVexaCashCompact> CashCompactColumns(const QString& idCaption, IDictionary* dict) {
    using TRow = TVexaCashCompact;
    return {
        TextColumn(idCaption, &TRow::cashcompact_id),
        TextColumn("资产账户", &TRow::fund_account),
        TextColumn("来源组编号", &TRow::vexasrcgroup_id),
        DictColumn("金融类别", &TRow::finance_type, dict, "finance_type"),
        TextColumn("证券代码", &TRow::stock_code),
        RateColumn("占用利率", &TRow::vexaoccuped_rate),
        NumberColumn("合约金额", &TRow::compact_balance, kGrouped),
        NumberColumn("归还金额", &TRow::return_balance, kGrouped),
        NumberColumn("开始日期", &TRow::create_date),
        NumberColumn("计息结束日期", &TRow::interest_end_date),
        NumberColumn("到期日期", &TRow::valid_date),
        NumberColumn("展期次数", &TRow::postpone_times),
        {"可展期数量", ExtendableAmountText, Qt::AlignRight},
    };
}

TColumns<TVexaApplyInfo> ApplyColumns(IDictionary* dict) {
    using TRow = TVexaApplyInfo;
    return {
        DictColumn("申请方式", &TRow::vexaapply_mode, dict, "vexaapply_mode"),
        TextColumn("申请编号", &TRow::vexaapply_id),
        TextColumn("合约编号", &TRow::cashcompact_id),
        TextColumn("来源组编号", &TRow::vexasrcgroup_id),
        DictColumn("金融类别", &TRow::finance_type, dict, "finance_type"),
        TextColumn("证券代码", &TRow::stock_code),
        TextColumn("证券名称", &TRow::stock_name),
        NumberColumn("展期天数", &TRow::vexa_term),
        RateColumn("申请利率", &TRow::vexaapply_rate),
        NumberColumn("到期时间", &TRow::postpone_end_date),
        DictColumn("申请状态", &TRow::vexaapply_status, dict, "vexaapply_status"),
        NumberColumn("展期数量", &TRow::entrust_amount, "0.00"),
    };
}

}  // namespace

TfrmVexaApplyPostpone::TfrmVexaApplyPostpone(QWidget* owner)
    : TCompactForm(owner, PostponeSheet()), ui_(std::make_unique<Ui::frmVexaApplyPostpone>()) {
    ui_->setupUi(this);
    // Has to follow setupUi, which creates the pages passed here.
    Adopt(*ui_, ui_->rztsCashcompact, ui_->rztsBatchPost);
    SetupInputs();
    ui_->lvCompact->OnCheckStateChange = [this] { lvCompactCheckStateChange(); };
    ui_->lvCompact->OnDblClick = [this] { lvCompactDblClick(); };
    ui_->lvRefbcompact->OnClick = [this] { lvRefbcompactClick(); };
    ui_->lvCombination->OnDblClick = [this] { lvCombinationDblClick(); };
    ui_->btnQuery->OnClick = [this] { ShowApplications(); };
    ui_->hbtOK->OnClick = [this] { hbtOKClick(); };
    ui_->hbtCancle->OnClick = [this] { CloseForm(); };
}

TfrmVexaApplyPostpone::~TfrmVexaApplyPostpone() = default;

void TfrmVexaApplyPostpone::SetupInputs() {
    const auto setup = [](TZr08Edit& edit, TEditStyle style, int scale, double maxValue) {
        edit.SetStyle(style, scale);
        edit.MaxValue = maxValue;
        edit.Nullable = true;
    };
    setup(*ui_->HedReturn, esInteger, 0, 214748364);
    // Four decimals and a maximum of 1 make the rate a fraction: 0.0835 fits, 8.35 does not.
    setup(*ui_->edtVexaApplyRate, esNumeric, 4, 1);
    setup(*ui_->edtEntrustAmount, esInteger, 0, 2147483647);
    ui_->HedReturn->OnEnter = [this] { ui_->HedReturn->Reset(); };
}

void TfrmVexaApplyPostpone::InitBusiForm() {
    TCompactForm::InitBusiForm();
    // The tables are built here and not in the constructor, because their columns take
    // CommonInfo.Dictionary as it stands at this moment. Running this again replaces all three
    // tables, and their rows with them.
    applyTable_.emplace(*ui_->lvApplyInfo, ApplyColumns(CommonInfo.Dictionary));
    refBcompactTable_.emplace(*ui_->lvRefbcompact, RefBcompactColumns(CommonInfo.Dictionary));
    linkedTable_.emplace(*ui_->hlvCashcompact, CashCompactColumns("专项头寸合约编号", CommonInfo.Dictionary));
}

TColumns<TVexaCashCompact> TfrmVexaApplyPostpone::CompactColumns() const {
    return CashCompactColumns("合约编号▲", CommonInfo.Dictionary);
}

// The application and refinancing pages name every widget group in one of their two lists. The
// other three pages leave some out, such as `filing` on the batch and combination pages. A new
// group therefore has to be considered for each page separately.
std::vector<TPageRule> TfrmVexaApplyPostpone::PageRules() const {
    const QWidgetList combination{ui_->hedCombID};
    const QWidgetList account{ui_->hedZrID};
    const QWidgetList query{ui_->hedCompactID, ui_->cbbFinanceType, ui_->cbbExchangeType,
                            ui_->hedStockCode, ui_->hedEndDate,     ui_->hedSrcGrouoID,
                            ui_->hbQry};
    const QWidgetList applyQuery{ui_->btnQuery};
    const QWidgetList line{ui_->line};
    const QWidgetList linked{ui_->pnlCashCompact};
    const QWidgetList ticks{ui_->htballClick, ui_->htboppClick};
    const QWidgetList import{ui_->htbImport};
    const QWidgetList days{ui_->HedReturn, ui_->lbUnit};
    const QWidgetList filing{ui_->edtVexaApplyRate, ui_->edtEntrustAmount, ui_->hbtOK};
    const QWidgetList notForReading = combination + query + ticks + import + days + filing;
    return {
        {ui_->rztsBatchPost, 70, import, combination + account + query + line + ticks + days},
        {ui_->rztsCombination, 129, combination + account + query + line + days, ticks + import},
        {ui_->rztsApplyInfo, 129, account + applyQuery + line, notForReading + linked},
        {ui_->rztsRefbcompact, 129, line + linked, notForReading + account + applyQuery},
        {ui_->rztsCashcompact, 129, account + query + line + ticks + days + filing, applyQuery + linked + import},
    };
}

/// One quantity goes with every compact of a batch, so it never outlives the ticks that it was entered for.
void TfrmVexaApplyPostpone::lvCompactCheckStateChange() {
    const auto isSecurities = [](const auto& compact) { return compact->finance_type == kSecurities; };
    // One ticked compact of another finance type is enough to disable the quantity. With nothing
    // ticked, all_of is true and the field is enabled.
    ui_->edtEntrustAmount->ZrSetEnabled(std::ranges::all_of(CompactTable->Ticked(), isSecurities));
    ui_->edtEntrustAmount->setText("0");
}

void TfrmVexaApplyPostpone::lvCompactDblClick() {
    const auto compact = CompactTable->Selected();
    // An id of a single space counts as no id, so such a row is treated like an empty selection.
    if (!compact || compact->cashcompact_id == " ") return;
    const auto refBcompacts = QueryRefBcompacts(*this, compact->cashcompact_id);
    // Leaving before any table or page is touched keeps the current view intact when there is no
    // result.
    if (!refBcompacts) return;

    refBcompactTable_->Show(OpenCompacts(*refBcompacts));
    // These rows belong to the refinancing compact clicked earlier and would not match the new
    // list.
    linkedTable_->Clear();
    ui_->rzpgcMain->setCurrentWidget(ui_->rztsRefbcompact);
    ui_->pnlEnTitle->hide();
    // Both panels stay hidden until lvRefbcompactClick has linked compacts to put in them.
    ui_->pnlCashCompact->hide();
}

void TfrmVexaApplyPostpone::lvRefbcompactClick() {
    const auto refBcompact = refBcompactTable_->Selected();
    if (!refBcompact || refBcompact->compact_id == " ") return;
    const auto linkedCompacts = QueryLinkedCashCompacts(*this, refBcompact->compact_id);
    if (!linkedCompacts) return;

    linkedTable_->Show(OpenCompacts(*linkedCompacts));
    ui_->pnlEnTitle->show();
    ui_->pnlCashCompact->setFixedHeight(kLinkedPanelHeight);
    ui_->pnlCashCompact->show();
}

void TfrmVexaApplyPostpone::lvCombinationDblClick() {
    const auto combination = CombinationTable->Selected();
    const bool named = combination && combination->vexacomgroup_id != " ";
    // A double click without a named combination passes no id at all, instead of passing the
    // single space on as one.
    ShowCombination(named ? std::optional(combination->vexacomgroup_id) : std::nullopt);
    // Ticking comes last, so that it applies to the list as ShowCombination leaves it.
    CompactTable->TickAll();
}

void TfrmVexaApplyPostpone::hbtOKClick() {
    if (!ChooseCompacts()) return;
    // A rate of zero changes only the wording of the question. The zero itself still travels on in
    // `terms`.
    const bool keepsRates = ui_->edtVexaApplyRate->GetAsFloat() == 0;
    if (Confirm(keepsRates ? "展期利率不输或为0,默认按照原有利率展期,是否确定申请？" : "是否确定申请？"))
        SavePostpone();
}

void TfrmVexaApplyPostpone::SavePostpone() {
    // The terms are read before Save, because its callback clears `Imported`, on which the days
    // depend: imported rows get 0 here, others the number in the field. The callback holds `terms`
    // by reference, so it must not outlive this method.
    const TPostponeTerms terms{.Imported = Imported,
                               .Days = Imported ? 0 : ui_->HedReturn->GetAsInteger(),
                               .Rate = ui_->edtVexaApplyRate->GetAsFloat(),
                               .Amount = ui_->edtEntrustAmount->GetAsFloat()};
    Save([&](const auto& compacts, auto& results) {
        Imported = false;  // the rows stay in their list, but are filed only once
        return SubmitPostponeRows(*this, compacts, terms, results);
    });
    // The days and the rate are reset whenever Save returns, whatever became of the rows. The
    // quantity is not touched here; the next change of ticks sets it to 0.
    ui_->HedReturn->Reset();
    ui_->edtVexaApplyRate->Reset();
}

void TfrmVexaApplyPostpone::ShowApplications() {
    // Clearing first means that a failed query leaves an empty list, not the applications of the
    // account asked for before.
    applyTable_->Clear();
    if (CashInfo.QueryApplies(ui_->hedZrID->text(), kExtension)) applyTable_->Show(CashInfo.Applies);
}

}  // namespace vexa
