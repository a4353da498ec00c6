#pragma once

#include <QLabel>
#include <QTabWidget>

#include "controls/BitBtn.h"
#include "controls/ComboBox.h"
#include "controls/TableModel.h"
#include "reference/Fund.h"
#include "reference/RefStock.h"
#include "windows/compacts/CompactSheet.h"
#include "windows/compacts/ImportInfo.h"

namespace vexa {

/// What a page does to the controls around it when it becomes the active one. A control in neither list stays as it is,
/// and an entry control takes its label along.
struct TPageRule {
    QWidget* Page;
    int TitleHeight;
    QWidgetList Shown;
    QWidgetList Hidden;
};

/// The base of the return and extension windows: the query of compacts, the ticks, the pages, the import and the save.
///
/// What goes out is taken from the rows of the list itself, never looked up again by a compact's id.
class TCompactForm : public TBusiForm {
    Q_OBJECT

public:
    /// The import. No page that the operator can reach offers it.
    void htbImportClick();

protected:
    using TCompactTable = TTableModel<TVexaCashCompact>;

    TCompactForm(QWidget* owner, TCompactSheet sheet) : TBusiForm(owner), sheet_(std::move(sheet)) {}

    /// Takes over the controls that both windows' forms have.
    template <class Form>
    void Adopt(const Form& ui, QWidget* compactPage, QWidget* batchPage) {
        controls_ = {
            .pnlTitle = ui.pnlTitle,
            .img1 = ui.img1,
            .hedCompactID = ui.hedCompactID,
            .hedZrID = ui.hedZrID,
            .cbbFinanceType = ui.cbbFinanceType,
            .cbbExchangeType = ui.cbbExchangeType,
            .hedStockCode = ui.hedStockCode,
            .hedEndDate = ui.hedEndDate,
            .hedSrcGrouoID = ui.hedSrcGrouoID,
            .hedCombID = ui.hedCombID,
            .hbQry = ui.hbQry,
            .rzpgcMain = ui.rzpgcMain,
            .rztsCombination = ui.rztsCombination,
            .CompactPage = compactPage,
            .BatchPage = batchPage,
            .lvCombination = ui.lvCombination,
            .lvCompact = ui.lvCompact,
            .lvImport = ui.lvImport,
            .htballClick = ui.htballClick,
            .htboppClick = ui.htboppClick,
            .hbtOK = ui.hbtOK,
        };
        SetupControls();
    }

    virtual TColumns<TVexaCashCompact> CompactColumns() const = 0;
    /// Those of the last query that the list offers.
    virtual TVexaCashCompactList ListedCompacts() = 0;
    virtual std::vector<TPageRule> PageRules() const = 0;

    void InitBusiForm() override;
    void FormShow() override;

    std::vector<TZr08Edit*> CriteriaEdits() const;
    void ClearLists();
    /// Goes to the compact page with the compacts of that combination, or of the last query when there is none.
    void ShowCombination(const std::optional<QString>& combGroupId);

    /// How 确定 begins: checks the entries, and chooses the ticked compacts unless rows have been imported.
    bool ChooseCompacts();
    /// Files the chosen compacts with `submit` and shows the outcome. Afterwards they cannot be sent again.
    void Save(const std::function<bool(const TVexaCashCompactList&, TResultLists&)>& submit);
    void DiscardImport();

    // Made at start-up.
    std::optional<TFund> Fund;
    std::optional<TCompactTable> CompactTable;
    std::optional<TCompactTable> CombinationTable;

    TCashInfo CashInfo{*this};
    TRefStockList RefStockList;
    TVexaCashCompactList ChosenCompacts;
    bool Imported = false;  ///< `ChosenCompacts` holds the rows of a sheet

private:
    struct TControls {
        QWidget* pnlTitle;
        QLabel* img1;
        TZr08Edit *hedCompactID, *hedZrID;
        TZr08ComboBox *cbbFinanceType, *cbbExchangeType;
        TZr08Edit *hedStockCode, *hedEndDate, *hedSrcGrouoID, *hedCombID;
        TZr08BitBtn* hbQry;
        QTabWidget* rzpgcMain;
        QWidget *rztsCombination, *CompactPage, *BatchPage;
        TZr08ListView *lvCombination, *lvCompact, *lvImport;
        TZr08BitBtn *htballClick, *htboppClick, *hbtOK;
    };

    void SetupControls();
    void hbQryClick();
    void ShowCompacts() { CompactTable->Show(ListedCompacts()); }
    void rzpgcMainChange();
    /// Empty when the file cannot be used; the operator has then been told why.
    std::optional<TImportedCompacts> ImportFromExcel(const QString& fileName) const;

    TControls controls_{};
    TCompactSheet sheet_;
    std::optional<TCompactTable> importTable_;
};

/// Those that are not cleared.
template <class Compact>
TRecordList<Compact> OpenCompacts(TRecordList<Compact> compacts) {
    std::erase_if(compacts, [](const auto& compact) { return compact->date_clear != 0; });
    return compacts;
}

}  // namespace vexa
