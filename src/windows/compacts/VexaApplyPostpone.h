/*
 * Fits the extension window into TCompactForm: the overrides supply columns, rows, page rules and
 * a start-up step, and the private handlers react to the window's own controls.
 */
#pragma once

#include "windows/compacts/CompactForm.h"
#include "windows/compacts/RefBcompact.h"

namespace Ui {
class frmVexaApplyPostpone;
}

namespace vexa {

/// Applies for the extension of compacts, lists those applications, and shows the refinancing behind a compact.
class TfrmVexaApplyPostpone : public TCompactForm {
    Q_OBJECT

public:
    explicit TfrmVexaApplyPostpone(QWidget* owner);
    // Defined in the source file, because unique_ptr needs the complete Ui class to delete it.
    ~TfrmVexaApplyPostpone() override;

private:
    TColumns<TVexaCashCompact> CompactColumns() const override;
    TVexaCashCompactList ListedCompacts() override { return OpenCompacts(CashInfo.Compacts); }
    std::vector<TPageRule> PageRules() const override;
    void InitBusiForm() override;

    void SetupInputs();
    void lvCompactCheckStateChange();
    void lvCompactDblClick();
    void lvRefbcompactClick();
    void lvCombinationDblClick();
    void hbtOKClick();
    void SavePostpone();
    void ShowApplications();

    std::unique_ptr<Ui::frmVexaApplyPostpone> ui_;
    // Empty until InitBusiForm builds it, like the two tables below, so none may be dereferenced
    // earlier.
    std::optional<TTableModel<TVexaApplyInfo>> applyTable_;
    std::optional<TTableModel<TRefBcompact>> refBcompactTable_;
    std::optional<TCompactTable> linkedTable_;
};

}  // namespace vexa
