#pragma once

#include "windows/compacts/CompactForm.h"

namespace Ui {
class frmVexaApplyReturn;
}

namespace vexa {

/// Returns compacts early, in full or in part. A listed compact's `occur_amount` and `occur_balance` are what its row
/// shows as returned this time.
class TfrmVexaApplyReturn : public TCompactForm {
    Q_OBJECT

public:
    explicit TfrmVexaApplyReturn(QWidget* owner);
    ~TfrmVexaApplyReturn() override;

private:
    TColumns<TVexaCashCompact> CompactColumns() const override;
    TVexaCashCompactList ListedCompacts() override;
    std::vector<TPageRule> PageRules() const override;
    void InitBusiFormUI() override;

    void cbbFinanceTypeChange();
    void lvCompactDblClick();
    void lvCombinationDblClick();
    void hbtOKClick();
    void hbtCancleClick();
    void SaveReturn();
    void ClearQuery();

    std::unique_ptr<Ui::frmVexaApplyReturn> ui_;
    TRefStock RefStock{*this};
};

}  // namespace vexa
