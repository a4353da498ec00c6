#pragma once

#include "windows/applications/ApplyForm.h"

namespace Ui {
class frmVexaNegoApply;
}

namespace vexa {

/// Files negotiated and refinancing applications, for funds or for securities. NegoApply.cpp holds the lists and the
/// filing, NegoPanel.cpp how the choices shape the entry panel, and NegoChecks.cpp the checks of its entries.
class TfrmVexaNegoApply : public TApplyForm {
    Q_OBJECT

public:
    explicit TfrmVexaNegoApply(QWidget* owner);
    ~TfrmVexaNegoApply() override;

private:
    static constexpr const char* kNoEndDate = "20990909";

    void InitBusiForm() override;
    void FormShow() override;
    void ShowClient() override;
    void ClearClient() override;
    void ReloadLists() override;
    void btnOKClick() override;
    void FileApplication() override;
    bool PrepareImport(TImportChecks& checks) override;

    /// The rates that fit the panel, into VexaApply.ClientRates: action 1 for a list, 0 for the rate of one term.
    bool QueryRates(QChar mode, int term, int action);
    void LoadRefRates();
    void LoadNegoRates();
    void LoadApplications();

    QChar Mode() const;
    QChar FinanceType() const;
    bool IsStarMarket() const { return RefStock && IsStarMarketStock(RefStock->stock_type); }
    bool IsNegotiatedSecurities() const { return Mode() == kNegotiated && FinanceType() == kSecurities; }

    void ResetInput() override;
    void hcmbapplymodeChange();
    void hcmbfinancetypeChange();
    bool hcmbfinancetypeValidate();
    void HcmbExchtypeChange();
    /// The term, the rates and the amount, which a new security or exchange makes void.
    void ClearEntriesAfterSecurity();
    void hedstockcodeChange();
    void getVexaSrcGroupId();
    void cbbSrcChange();
    void OfferNegoTermTypes();
    void OfferRateEdits(bool offered);
    bool LoadQuotaParams();
    void ClearRates();
    void ShowRates(const TClientRate& rate);
    void hlvNegoRateDblClick();
    bool IsRateRowUsable(const TClientRate& row);

    bool hedstockcodeValidate();
    bool edtApplyTermValidate();
    TRefusal CheckTerm(int term);
    void MoveToRate();
    void edtApplyRateEnter();
    bool LookUpRate();
    bool edtApplyRateValidate();
    bool ChecksMaximum() const { return Mode() == kRefinancing && MaxApplicableCheck == '1'; }
    void edtEntrustNumEnter();
    bool edtEntrustNumValidate();
    void ForgetMaximum();
    bool hedValidDateValidate();

    std::unique_ptr<Ui::frmVexaNegoApply> ui_;
    std::optional<TTableModel<TClientRate>> negoRates_;
    std::optional<TTableModel<TClientRate>> refRates_;
    std::optional<TTableModel<TVexaPreApply>> applications_;

    QChar MaxApplicableCheck;
    /// For the client, security and term that the panel shows; 0 when a query has failed, empty until it is asked for.
    std::optional<double> MaxApplicable;
    // The rates that go with the looked-up rate while their edits are hidden.
    double UsedRate = 0;
    double UnusedRate = 0;
    TMarketParams market_;
};

}  // namespace vexa
