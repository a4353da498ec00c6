/*
 * Runs the flow that the windows built on it share: query, tick, choose, submit, report. A query
 * goes into CashInfo, and the combination list and the compact list are shown from there, the
 * latter through the subclass's ListedCompacts. ChooseCompacts moves the ticked rows to
 * ChosenCompacts, unless an import has put a sheet's rows there and set Imported. Save takes them
 * out again and hands them to the caller's submit. The tables are empty optionals until
 * InitBusiForm has run, and SetupControls needs controls_ to be filled.
 */
#include "windows/compacts/CompactForm.h"

#include <QTabBar>

#include "frame/Columns.h"
#include "frame/Tools.h"
#include "frame/WaitQuery.h"

namespace vexa {
namespace {

constexpr const char* kPleaseWait = "正在处理，请稍候...";
constexpr int kTitleIconSize = 20;

TColumns<TVexaCashCompact> CombinationColumns() {
    using TRow = TVexaCashCompact;
    return {
        TextColumn("组合编号", &TRow::vexacomgroup_id),   TextColumn("资产账户", &TRow::fund_account),
        TextColumn("客户编号", &TRow::client_id),         NumberColumn("到期日期", &TRow::valid_date),
        TextColumn("来源组编号", &TRow::vexasrcgroup_id), TextColumn("来源组名称", &TRow::vexasrcgroup_name),
    };
}

void HideTab(QTabWidget& pages, QWidget* page) {
    pages.setTabVisible(pages.indexOf(page), false);
    pages.tabBar()->setTabEnabled(pages.indexOf(page), false);  // or Ctrl+Tab would still lead there
}

// The lists mix entry controls with plain widgets, hence the cast. Plain setVisible on an entry
// control would bypass the SetShown that takes its label along.
void SetShown(const QWidgetList& widgets, bool shown) {
    for (QWidget* widget : widgets) {
        auto* control = dynamic_cast<TEntryControl*>(widget);
        control ? control->SetShown(shown) : widget->setVisible(shown);
    }
}

void Inform(const QString& text) {
    TAppForm::MsgBox(text, "提示", kButtonOk);
}

}  // namespace

void TCompactForm::SetupControls() {
    const TControls& ui = controls_;
    ui.img1->setPixmap(windowIcon().pixmap(kTitleIconSize));
    for (TZr08Edit* edit : CriteriaEdits()) edit->Nullable = true;
    ui.cbbFinanceType->Nullable = true;
    ui.cbbExchangeType->Nullable = true;
    ui.hedEndDate->SetStyle(esDate);
    HideTab(*ui.rzpgcMain, ui.rztsCombination);
    HideTab(*ui.rzpgcMain, ui.BatchPage);
    // Chosen before currentChanged is connected, so this first choice does not run
    // rzpgcMainChange.
    ui.rzpgcMain->setCurrentWidget(ui.CompactPage);

    // Captures a reference to the member controls_, not to a local, so the handlers that copy it
    // can still use it after this method has returned.
    const auto onCompactPage = [&ui] { return ui.rzpgcMain->currentWidget() == ui.CompactPage; };
    ui.hbQry->OnClick = [this] { hbQryClick(); };
    ui.htballClick->OnClick = [this, onCompactPage] {
        if (onCompactPage()) CompactTable->TickAll();
    };
    ui.htboppClick->OnClick = [this, onCompactPage] {
        if (onCompactPage()) CompactTable->InvertTicks();
    };
    Connect(ui.rzpgcMain, &QTabWidget::currentChanged, this, [this] { rzpgcMainChange(); });
}

// Builds the tables at start-up and not in SetupControls. CompactColumns is pure virtual here, so
// the window must be fully constructed by then.
void TCompactForm::InitBusiForm() {
    TBusiForm::InitBusiForm();
    Fund.emplace(*this);
    CompactTable.emplace(*controls_.lvCompact, CompactColumns(), cbWith);
    CombinationTable.emplace(*controls_.lvCombination, CombinationColumns());
    importTable_.emplace(*controls_.lvImport, sheet_.ListColumns(CommonInfo.Dictionary));
}

void TCompactForm::FormShow() {
    controls_.cbbFinanceType->SetItems(FillDictItems(CommonInfo.Dictionary, "finance_type", "0,1"));
    controls_.cbbExchangeType->SetItems(FillDictItems(CommonInfo.Dictionary, "exchange_type", "1,2"));
    controls_.hedCompactID->Focus();
}

std::vector<TZr08Edit*> TCompactForm::CriteriaEdits() const {
    const TControls& ui = controls_;
    return {ui.hedCombID, ui.hedZrID, ui.hedStockCode, ui.hedEndDate, ui.hedSrcGrouoID, ui.hedCompactID};
}

// Empties only what is shown, ticks included; CashInfo keeps the records of its last query.
void TCompactForm::ClearLists() {
    CombinationTable->Clear();
    CompactTable->Clear();
}

void TCompactForm::hbQryClick() {
    const TControls& ui = controls_;
    if (!ValidateEntries(*ui.pnlTitle)) return;
    ClearLists();  // first, so that no tick outlives a query whose answer cannot be read
    CashInfo.QueryCashCompacts(StrToChar(ui.cbbFinanceType->Checked()), ui.hedCombID->text(), ui.hedZrID->text(),
                               ui.cbbExchangeType->Checked(), ui.hedStockCode->text(), ui.hedSrcGrouoID->text(),
                               ui.hedCompactID->text(), ui.hedEndDate->GetAsInteger());
    // Must come between the query and the reading of Combinations. ShowCombination queries the
    // same CashInfo without this step, so the combination list on screen stays as the last full
    // query left it.
    CashInfo.BuildCombinations();
    CombinationTable->Show(CashInfo.Combinations);
    ShowCompacts();
}

// With an id, queries again with that as the only criterion that has a value; without one, shows
// what CashInfo already holds. If the last line changes the page, rzpgcMainChange runs too and
// drops any import.
void TCompactForm::ShowCombination(const std::optional<QString>& combGroupId) {
    CompactTable->Clear();
    if (combGroupId) CashInfo.QueryCashCompacts(' ', *combGroupId, " ", " ", " ", " ", " ", 0);
    ShowCompacts();
    controls_.rzpgcMain->setCurrentWidget(controls_.CompactPage);
}

// Each page must have a TZr08ListView somewhere inside it, as the search result is used at once. A
// page without a rule leaves the title's height and the controls as they were.
void TCompactForm::rzpgcMainChange() {
    QWidget* page = controls_.rzpgcMain->currentWidget();
    // On any other page, 确定 would send rows that the operator is not looking at.
    if (Imported && page != controls_.BatchPage) DiscardImport();
    // A control that is hidden passes the focus on, perhaps to an edit that empties itself when it is entered.
    page->findChild<TZr08ListView*>()->setFocus();

    // Hides before it shows, so a control that is in both lists of a rule ends up visible.
    for (const TPageRule& rule : PageRules()) {
        if (rule.Page != page) continue;
        SetShown(rule.Hidden, false);
        SetShown(rule.Shown, true);
        controls_.pnlTitle->setMinimumHeight(rule.TitleHeight);
    }
}

bool TCompactForm::ChooseCompacts() {
    if (!ValidateEntries(*this)) return false;
    // The sheet's rows are already in ChosenCompacts, and reading the ticks would replace them. A
    // sheet with no accepted row passes here too; Save then reports that there is nothing to save.
    if (Imported) return true;
    ChosenCompacts = CompactTable->Ticked();
    if (ChosenCompacts.empty()) Inform("请至少选中一条记录！");
    return !ChosenCompacts.empty();
}

void TCompactForm::Save(const std::function<bool(const TVexaCashCompactList&, TResultLists&)>& submit) {
    const auto wait = ScopedWaitQuery(kPleaseWait, kLightWaitTexts);
    // Runs on every way out, an exception included, so neither ticks nor imported rows survive an
    // attempt. On the normal path that is after the result log has closed.
    const auto clear = qScopeGuard([this] { Imported ? DiscardImport() : ClearLists(); });
    // Takes the rows out before anything is sent, so a second Save finds the choice empty.
    const TVexaCashCompactList compacts = std::exchange(ChosenCompacts, {});
    if (compacts.empty()) return Inform("没有数据，无需保存!");

    TResultLists results;
    const bool succeeded = submit(compacts, results);
    // Success with something to report skips this message and goes straight to the log; a failure
    // gives its message first and then the log.
    if (succeeded && results.IsEmpty()) return Inform("保存成功");
    if (!succeeded) Inform("保存失败，请检查");
    TfrmImportInfo(*this, results).ShowModal();
}

void TCompactForm::DiscardImport() {
    ChosenCompacts.clear();
    Imported = false;
    if (importTable_) importTable_->Clear();  // the host also activates a window whose start-up has failed
}

void TCompactForm::htbImportClick() {
    const QString fileName = AskFileToOpen(sheet_.FileDialog);
    if (fileName.isEmpty()) return;

    // The earlier import goes as soon as a file is chosen. If the operator then declines, or the
    // file cannot be read, no old rows are left to be sent by mistake.
    DiscardImport();
    const auto wait = ScopedWaitQuery(kPleaseWait, kLightWaitTexts);
    if (MsgBox("确认使用 " + fileName + sheet_.Question, "确认", kButtonsOkCancel | kIconQuestion) != mrOk) return;
    const auto rows = ImportFromExcel(fileName);
    if (!rows) return;

    StdMessageDlg(QString("文件导入完成，成功导入：%1条；失败导入：%2").arg(rows->Accepted.size()).arg(rows->FailCount),
                  mtInformation);
    ChosenCompacts = rows->Accepted;
    importTable_->Show(ChosenCompacts);
    Imported = true;
    controls_.hbtOK->setEnabled(true);
}

std::optional<TImportedCompacts> TCompactForm::ImportFromExcel(const QString& fileName) const {
    try {
        const TWorksheet worksheet = ReadFirstWorksheet(fileName);
        // Row 1 holds the titles, so a sheet with a RowCount of 1 has no records and gets the
        // warning below. A single cell of the wrong type rejects the whole file, because the
        // exception leaves before any rows are returned.
        if (worksheet.RowCount() > 1) return ReadCompactSheet(worksheet, sheet_);
        StdMessageDlg("批量股份头寸划拨记录不存在，请检查！", mtWarning);
    } catch (const EWorkbookError& error) {
        StdMessageDlg(error.what(), mtWarning);
    } catch (const EConvertError&) {
        StdMessageDlg("文件导入失败，请检查数据格式！", mtWarning);
    }
    return std::nullopt;
}

}  // namespace vexa
