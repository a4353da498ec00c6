/*
 * Declares the bid window, which supplies its lists, entry panel and filing step through the hooks
 * of TApplyForm.
 */
#pragma once

#include "windows/applications/ApplyForm.h"

namespace Ui {
class frmVexaBidApply;
}

namespace vexa {

/// Files bid applications for securities, guided by the platform's quotes.
class TfrmVexaBidApply : public TApplyForm {
    Q_OBJECT

public:
    explicit TfrmVexaBidApply(QWidget* owner);
    ~TfrmVexaBidApply() override;

private:
    void InitBusiForm() override;
    void FormShow() override;
    void ResetInput() override;
    void ShowClient() override;
    void ClearClient() override;
    void FileApplication() override;
    void ReloadLists() override;
    void ApplyPageChanged(bool importPage) override;

    void LoadApplications();
    void RefreshBidRate();
    void hlvHQDblClick();
    void ShowLevels(const TVexaPreApplyList& levels);

    // Replaces the combo's items with the groups that meet the criteria. Which combo is passed
    // decides whether the choice of all groups comes first.
    void getVexaSrcGroupId(const QString& exchange, const QString& stockCode, int term, TZr08ComboBox& combo);
    void LoadGroupsOfTerm();
    void ClearGroups();
    void HcmbExchtypeChange();
    void edtstockcodeChange();
    bool edtstockcodeValidate();
    void cbbSrcChange();

    std::unique_ptr<Ui::frmVexaBidApply> ui_;
    // Both lists are empty until InitBusiForm builds them, so nothing may show or clear rows
    // before that.
    std::optional<TTableModel<TClientRate>> quotes_;
    std::optional<TTableModel<TVexaPreApply>> applications_;
};

}  // namespace vexa
