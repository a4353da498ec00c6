/*
 * Declares the withdrawal window, which fills in the entry hooks of TClientForm with its own
 * clearing.
 */
#pragma once

#include "controls/TableModel.h"
#include "windows/applications/ClientForm.h"

namespace Ui {
class frmVexaApplyWithdraw;
}

namespace vexa {

/// Withdraws a client's pending applications.
class TfrmVexaApplyWithdraw : public TClientForm {
    Q_OBJECT

public:
    explicit TfrmVexaApplyWithdraw(QWidget* owner);
    // Defined in the source file, where the Ui class is complete, as the deletion by unique_ptr
    // requires.
    ~TfrmVexaApplyWithdraw() override;

private:
    void InitBusiForm() override;
    void FormShow() override;
    void ResetInput() override { ClearInput(false); }
    void ClearClient() override;

    void ClearInput(bool full);
    void btnReStockClick();
    void hcmbfinancetypeChange();
    void btnQueryClick();
    void QueryApplies();
    void QueryWithdrawn();
    void hlvApplyDblClick();
    void WithdrawTicked();

    std::unique_ptr<Ui::frmVexaApplyWithdraw> ui_;
    // Both lists are empty until InitBusiForm builds them.
    std::optional<TTableModel<TVexaPreApply>> pending_;
    std::optional<TTableModel<TVexaPreApply>> withdrawn_;
};

}  // namespace vexa
