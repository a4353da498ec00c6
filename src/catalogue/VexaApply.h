#pragma once

#include "catalogue/ApplyRecords.h"
#include "frame/BusiForm.h"

namespace vexa {

/// The business object of the bid, negotiated and withdrawal windows. Each query empties or resets its target first,
/// and is true when the back office has answered without an error. All pass the review check.
class TVexaApply : public TQuotaParams {
public:
    explicit TVexaApply(TBusiForm& form) : Form(form) {}

    TBusiForm& Form;
    QString LastApplyId;     ///< of the last submission or withdrawal
    TVexaPreApply CurApply;  ///< the application being filed
    TVexaUnderlyCode UnderlyCode;
    QChar QuotaType;
    TClientQuota ClientQuota;
    TEnableQuota EnableQuota;
    TVexaPreApplyList PreApplies;
    TClientRateList ClientRates;

    void ClearUnderlyCode() { UnderlyCode = {}; }
    void ClearClientQuota() { ClientQuota = {}; }
    void ClearEnableQuota() { EnableQuota = {.min_refscale_ratio = EnableQuota.min_refscale_ratio}; }
    void ResetQuotaParams();

    // Into ClientRates.
    bool QueryClientRates(QChar financeType, const QString& fundAccount, const QString& stockCode,
                          const QString& exchangeType, int term, int actionIn, bool showError);
    bool QueryRefRates(const QString& fundAccount, int branchNo, QChar financeType, const QString& stockCode,
                       const QString& exchangeType, int term, int initDate, int actionIn, bool showError);
    bool QueryBidRates(const QString& srcGroupId, const QString& stockCode, const QString& exchangeType, int term,
                       bool showError);

    // Into PreApplies. `inStr` lists application modes and `statusList` statuses, each separated by commas.
    bool QueryBidLevels(const QString& srcGroupId, const QString& stockCode, const QString& exchangeType, int term,
                        bool showError);
    bool QueryPreApplies(const QString& fundAccount, const QString& clientId, QChar financeType,
                         const QString& exchangeType, const QString& stockCode, const QString& applyId,
                         const QString& inStr, const QString& statusList, bool showError);

    /// False, with the default parameters, also for an answer without a row.
    bool QueryQuotaParams(QChar quotaType, bool showError);
    bool QueryFundQuota(const QString& fundAccount, const QString& clientId, bool showError);
    bool QueryStockQuota(const QString& fundAccount, const QString& clientId, const QString& exchangeType,
                         const QString& stockCode, bool showError);
    bool QueryEnableQuota(const QString& fundAccount, const QString& clientId, QChar financeType, int term,
                          QChar exchangeType, const QString& stockCode, QChar applyMode, const QString& srcGroupId,
                          bool showError);
    bool QueryUnderlyCode(const QString& exchangeType, const QString& stockCode, int initDate, bool showError);

    bool SubmitBidApply(const TVexaPreApply& apply, bool showError);
    bool SubmitNegoApply(const TVexaPreApply& apply, bool showError);
    bool SubmitRefApply(const TVexaPreApply& apply, bool showError);
    bool WithdrawApply(const QString& fundAccount, const QString& clientId, QChar financeType, const QString& stockCode,
                       const QString& applyId, int term, bool showError);

private:
    bool RunVexa(int functionId, const TBusiField& values, bool showError);
    bool RunPub(int functionId, const TBusiField& values, bool showError);
    bool Submit(int functionId, const TBusiField& values, bool showError);
    void ReadFirstRow(const TAnswerFields& fields);
};

}  // namespace vexa
