/*
 * Returns compacts early, in full or in part. ListedCompacts presets each row with all that is
 * still unreturned, a double click lets TfrmSetEntrust change that, and OK sends the chosen rows
 * to SubmitReturnRows. A row carries both a quantity and an amount of money, of which the finance
 * type makes one count. For rows that were not imported, AsReturned zeroes the other one just
 * before they are sent.
 */
#include "windows/compacts/VexaApplyReturn.h"

#include <algorithm>

#include "frame/Columns.h"
#include "ui_frmVexaApplyReturn.h"
#include "windows/compacts/CompactBatch.h"
#include "windows/compacts/SetEntrust.h"

namespace vexa {
namespace {

using TRow = TVexaCashCompact;

// Rounded as they are shown, because they are also the editor's maximum and what is sent.

double UnreturnedAmount(const TRow& compact) {
    // Whole units: 1000 less 400 leaves 600.
    return RoundTo(compact.compact_amount - compact.return_amount, 0);
}

double UnreturnedBalance(const TRow& compact) {
    // Two decimals: 5000.00 less 1234.56 leaves 3765.44.
    return RoundTo(compact.compact_balance - compact.return_balance, 2);
}

/// Any other compact is returned by its amount of money.
bool IsReturnedByQuantity(const TRow& compact) {
    return compact.finance_type == kSecurities;
}

// Zeroes the figure that does not count. With a quantity of 300 and a balance of 4500.00, a
// securities compact goes out as 300 and 0, any other as 0 and 4500.00. The parameter is a copy,
// so the listed row keeps both figures.
std::shared_ptr<TRow> AsReturned(TRow compact) {
    (IsReturnedByQuantity(compact) ? compact.occur_balance : compact.occur_amount) = 0;
    return std::make_shared<TRow>(std::move(compact));
}

}  // namespace

TfrmVexaApplyReturn::TfrmVexaApplyReturn(QWidget* owner)
    : TCompactForm(owner, ReturnSheet()), ui_(std::make_unique<Ui::frmVexaApplyReturn>()) {
    ui_->setupUi(this);
    Adopt(*ui_, ui_->rztsCompact, ui_->rztsBatchReturn);
    for (TZr08Edit* edit : CriteriaEdits()) {
        // Entering a criterion discards its old content, except for `hedZrID`, which keeps its
        // entry.
        if (edit != ui_->hedZrID) edit->OnEnter = [edit] { edit->Reset(); };
    }
    ui_->cbbFinanceType->OnChange = [this] { cbbFinanceTypeChange(); };
    ui_->lvCompact->OnDblClick = [this] { lvCompactDblClick(); };
    ui_->lvCombination->OnDblClick = [this] { lvCombinationDblClick(); };
    ui_->htbImport->OnClick = [this] { htbImportClick(); };
    ui_->hbtOK->OnClick = [this] { hbtOKClick(); };
    ui_->hbtCancle->OnClick = [this] { hbtCancleClick(); };
}

TfrmVexaApplyReturn::~TfrmVexaApplyReturn() = default;

// The two computed columns call the same functions that set the editor's maximum, so the list and
// the dialog agree on what is left.
TColumns<TRow> TfrmVexaApplyReturn::CompactColumns() const {
    IDictionary* dict = CommonInfo.Dictionary;
    return {
        TextColumn("合约编号", &TRow::cashcompact_id),
        TextColumn("申请编号", &TRow::vexaapply_id),
        TextColumn("资产账号", &TRow::fund_account),
        TextColumn("客户编号", &TRow::client_id),
        TextColumn("来源组编号", &TRow::vexasrcgroup_id),
        TextColumn("证券账户", &TRow::stock_account),
        TextColumn("证券代码", &TRow::stock_code),
        DictColumn("金融类别", &TRow::finance_type, dict, "finance_type"),
        NumberColumn("合约数量", &TRow::compact_amount, "0"),
        NumberColumn("归还数量", &TRow::return_amount, "0"),
        {"未归还数量", [](const TRow& row) { return FormatFloat("0", UnreturnedAmount(row)); }, Qt::AlignRight},
        NumberColumn("本次归还数量", &TRow::occur_amount, "0"),
        NumberColumn("合约金额", &TRow::compact_balance, "0.00"),
        NumberColumn("归还金额", &TRow::return_balance, "0.00"),
        {"未归还金额", [](const TRow& row) { return FormatFloat("0.00", UnreturnedBalance(row)); }, Qt::AlignRight},
        NumberColumn("本次归还金额", &TRow::occur_balance, "0.00"),
        NumberColumn("合约利息", &TRow::compact_interest, "0.00"),
        NumberColumn("已偿还利息", &TRow::repaid_interest, "0.00"),
        NumberColumn("合约期限", &TRow::vexa_term),
        DictColumn("合约类别", &TRow::vexacompact_type, dict, "vexacompact_type"),
        DictColumn("合约状态", &TRow::vexacompact_status, dict, "vexacompact_status"),
        NumberColumn("到期日期", &TRow::valid_date),
    };
}

TVexaCashCompactList TfrmVexaApplyReturn::ListedCompacts() {
    TVexaCashCompactList listed = OpenCompacts(CashInfo.Compacts);
    // Only compacts with combination status '0' are listed, and this runs before the presets so
    // that no others are changed.
    std::erase_if(listed, [](const auto& compact) { return compact->combination_status != '0'; });
    for (const auto& compact : listed) {
        // Each listing proposes the full remainder again, which replaces whatever the operator had
        // set for a row before.
        compact->occur_amount = UnreturnedAmount(*compact);
        compact->occur_balance = UnreturnedBalance(*compact);
    }
    return listed;
}

// Each of the three rules names all three groups, in one list or the other. A new group needs a
// place in every rule to keep that so.
std::vector<TPageRule> TfrmVexaApplyReturn::PageRules() const {
    const QWidgetList query{ui_->hedCompactID,    ui_->hedZrID,      ui_->cbbFinanceType,
                            ui_->cbbExchangeType, ui_->hedStockCode, ui_->hedEndDate,
                            ui_->hedSrcGrouoID,   ui_->hedCombID,    ui_->hbQry};
    const QWidgetList ticks{ui_->htballClick, ui_->htboppClick};
    const QWidgetList import{ui_->htbImport};
    return {
        {ui_->rztsBatchReturn, 70, import, query + ticks},
        {ui_->rztsCombination, 89, query, ticks + import},
        {ui_->rztsCompact, 89, query + ticks, import},
    };
}

void TfrmVexaApplyReturn::InitBusiFormUI() {
    TCompactForm::InitBusiFormUI();
    // An import from an earlier use of the form must not be taken for the current choice.
    DiscardImport();
}

void TfrmVexaApplyReturn::cbbFinanceTypeChange() {
    const bool funds = ui_->cbbFinanceType->Checked() == kFunds;
    ui_->cbbExchangeType->ZrSetEnabled(!funds);
    ui_->hedStockCode->ZrSetEnabled(!funds);
    // The rest applies to funds only: both criteria are emptied as well as disabled, so no old
    // exchange or stock code stays behind in a field that cannot be edited. Choosing another type
    // enables them again but does not bring the old values back.
    if (!funds) return;
    ui_->cbbExchangeType->ChooseNone();
    ui_->hedStockCode->Reset();
}

void TfrmVexaApplyReturn::lvCompactDblClick() {
    const auto compact = CompactTable->Selected();
    if (!compact) return;

    const bool byQuantity = IsReturnedByQuantity(*compact);
    TfrmSetEntrust editor(*this);
    editor.SetIdCaption("头寸合约编号");
    editor.ApplyId = compact->cashcompact_id;
    // The dialog treats only `kFunds` as money, while this form treats everything except
    // `kSecurities` as money. Mapping to one of the two makes both agree for any other finance
    // type.
    editor.FinanceType = byQuantity ? kSecurities : kFunds;
    // The dialog opens with the full remainder, not with an earlier entry: a row set to 200 of 600
    // starts at 600 again. Both pairs are filled because both values are copied back below.
    editor.Amount = editor.MaxAmount = UnreturnedAmount(*compact);
    editor.Balance = editor.MaxBalance = UnreturnedBalance(*compact);
    editor.InitControls();
    if (editor.ShowModal() != mrOk) return;

    compact->occur_amount = editor.Amount;
    // The figure that was not edited comes back as its full remainder.
    compact->occur_balance = editor.Balance;
    // The row was changed through its pointer, so the table has to be told to show it.
    CompactTable->Refresh(ui_->lvCompact->SelectedIndex());
}

void TfrmVexaApplyReturn::lvCombinationDblClick() {
    const auto combination = CombinationTable->Selected();
    const bool named = combination && combination->vexasrcgroup_id != " ";
    ShowCombination(named ? std::optional(combination->vexacomgroup_id) : std::nullopt);
}

void TfrmVexaApplyReturn::hbtOKClick() {
    if (!ChooseCompacts()) return;
    if (!Imported) {
        // The loop variable is a reference, so each entry in the choice is replaced by its
        // adjusted copy. Imported rows are sent with the figures they came with.
        for (auto& compact : ChosenCompacts) compact = AsReturned(*compact);
    }
    SaveReturn();
}

void TfrmVexaApplyReturn::SaveReturn() {
    Save([this](const auto& compacts, auto& results) { return SubmitReturnRows(*this, compacts, results); });
}

void TfrmVexaApplyReturn::hbtCancleClick() {
    std::ranges::any_of(CriteriaEdits(), &TZr08Edit::IsEmpty) ? CloseForm() : ClearQuery();
}

void TfrmVexaApplyReturn::ClearQuery() {
    for (TZr08Edit* edit : CriteriaEdits()) edit->Reset();
    ClearLists();
    RefStockList.Items.clear();
}

}  // namespace vexa
