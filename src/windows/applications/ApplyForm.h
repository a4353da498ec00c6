#pragma once

#include <QLabel>
#include <QTabWidget>

#include "controls/BitBtn.h"
#include "controls/ComboBox.h"
#include "controls/TableModel.h"
#include "windows/applications/ClientForm.h"
#include "windows/applications/ImportBatch.h"
#include "windows/applications/ImportChecks.h"

namespace vexa {

/// What differs between the imports of the two windows.
struct TImportKind {
    const char* Subject;  ///< "竞价" or "非竞价", in the texts that name it
    const TSheetLayout& Sheet;
    bool (TImportChecks::*CheckImportRow)(TImportRow& row);
    const TBatchFormat& Batch;
};

/// The base of the bid and the negotiated window: an entry panel for one application (ApplyForm.cpp), and a page that
/// imports many and saves them in batches (ImportPage.cpp).
class TApplyForm : public TClientForm {
    Q_OBJECT

protected:
    /// The controls that both windows have, some of them under different names.
    struct TSharedControls {
        TZr08IDEdit* hedZrID;
        TZr08SwitchLabel* zrlbID;
        QLabel* lbClientName;
        TZr08BitBtn* btnEntrustQuery;
        QTabWidget* ApplyPages;
        QWidget* pnlExcute;
        TZr08ComboBox* HcmbExchtype;
        TZr08Edit* StockCode;
        TZr08Edit* edtstockname;
        QLabel* lblApplyTerm;
        TZr08ComboBox* hcmbApplyTerm;
        TZr08Edit* edtApplyTerm;
        TZr08Edit* edtApplyRate;
        TZr08Edit* edtEntrustNum;
        QLabel* lblCurrencyInWords;
        TZr08BitBtn* btnOK;
        TZr08BitBtn* hbtCancel;
        TZr08BitBtn* Import;
    };

    TApplyForm(QWidget* owner, const TImportKind& importKind) : TClientForm(owner), importKind_(importKind) {}

    template <class Ui>
    void Bind(Ui& ui, QTabWidget* applyPages, TZr08Edit* stockCode, TZr08BitBtn* import) {
        Bind({ui.hedZrID, ui.zrlbID, ui.lbClientName, ui.btnEntrustQuery, applyPages, ui.pnlExcute, ui.HcmbExchtype,
              stockCode, ui.edtstockname, ui.lblApplyTerm, ui.hcmbApplyTerm, ui.edtApplyTerm, ui.edtApplyRate,
              ui.edtEntrustNum, ui.lblCurrencyInWords, ui.btnOK, ui.hbtCancel, import});
    }

    void InitBusiForm() override;
    void ShowClient() override;
    void ClearClient() override;

    /// Sends the application that the panel shows. It has passed every check, and the operator has confirmed it.
    virtual void FileApplication() = 0;
    /// Loads the lists again, after something was filed.
    virtual void ReloadLists() = 0;
    virtual void btnOKClick();
    void ResetClientAndInput();

    // The entry panel.

    void LoadTermCodes();
    bool IsTermFree() const { return FreeTermEntry == '1'; }
    /// Offers the term edit, or the combo with the configured terms.
    void OfferTermControl(bool typed);
    /// Of the term control that is offered.
    QString TermText() const;
    /// Throws EConvertError when there is none.
    int Term() const;
    void SetTerm(const QString& term);

    /// Writes the code of a quote or a rate row, which names its exchange: the code's check then takes that exchange
    /// and opens no chooser. A code that the operator types goes through the chooser again.
    void CopyStockCode(const QString& code, const QString& exchangeType);
    /// Settles the code in the edit to one security, with the chooser where the code is not one that was copied.
    void SettleStockCode();
    /// Validates the code in the edit again, as Enter on it would, but on the exchange that it was settled to before:
    /// the chooser opens only for a code that never was. False when the check refuses.
    bool RecheckStockCode();
    /// The security check of the entry panel, for the code and exchange that SettleStockCode left in the edit.
    bool CheckSecurity(QChar mode);
    /// The code and its name stay, as not yet checked: the next check runs again.
    void UncheckSecurity();
    void ForgetSecurity();
    /// Sends 215665, and fills `SrcGroups` and the combo.
    void LoadSrcGroups(const TBusiField& criteria, TZr08ComboBox& combo, bool withProperty);
    /// Null when the last query did not give that group.
    const TClientRate* FindSrcGroup(const QString& id) const;
    QString SrcGroupName(const QString& id) const;

    /// The client, the term and the rate as the panel shows them.
    TVexaPreApply BeginApplication(QChar mode, QChar financeType) const;
    /// Adds the checked security, the quantity and the client's holder account.
    void AddSecurity(TVexaPreApply& apply);
    void ReportFiled(const QString& size) const;
    /// The client's open applications of these modes.
    TVexaPreApplyList QueryApplications(const QString& modes);

    // The import page.

    /// False when the operator does not want to go on.
    virtual bool PrepareImport(TImportChecks& /*checks*/) { return true; }
    virtual void ApplyPageChanged(bool importPage);
    void ShowImportedRows() { ImportView->Show(ImportList); }

    std::optional<TRefMargin> Margin;
    /// Set only by an accepted security check, and only for as long as the panel shows that security.
    std::optional<TRefStock> RefStock;
    TClientRateList SrcGroups;
    QChar FreeTermEntry;
    QString TermCodes;

    TVexaPreApplyList ImportList;
    std::optional<TTableModel<TVexaPreApply>> ImportView;
    bool HasImportRows = false;  ///< whether 保存 is offered

private:
    void Bind(const TSharedControls& controls);
    void edtEntrustNumChange();

    bool IsImportPage() const { return controls_.ApplyPages->currentIndex() != 0; }
    void OfferSave(bool offered);
    void btnImportClick();
    std::optional<int> ImportFromExcel(const QString& fileName, TImportChecks& checks);
    int ReadRows(const TWorksheet& sheet, TImportChecks& checks);
    void SaveImportedRows();
    void ShowLog(const QStringList& errorLines, int fetched, int processed);

    const TImportKind& importKind_;
    TSharedControls controls_{};
    /// A code whose exchange is known, until the edit's text changes.
    struct TSettledCode {
        QString Code;
        QString Exchange;
        bool Copied;  ///< by CopyStockCode; otherwise settled by the chooser
    };
    std::optional<TSettledCode> settledCode_;
    /// While RecheckStockCode runs.
    bool rechecking_ = false;
};

/// Warns of a refusal; true when there is none.
bool Passes(const TRefusal& refusal);

}  // namespace vexa
