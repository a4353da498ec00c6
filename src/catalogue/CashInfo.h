#pragma once

#include "catalogue/Codes.h"
#include "frame/BusiForm.h"

namespace vexa {

/// A position that can be returned or extended. Dates are YYYYMMDD; a "balance" is money, an "amount" shares.
struct TVexaCashCompact {
    int create_date = 0;
    QChar vexacompact_type;
    QString cashcompact_id;
    QString vexaapply_id;
    QString client_id;
    QString fund_account;
    QString exchange_type;
    QString stock_account;
    QString stock_code;
    QString stock_type;
    QChar finance_type;
    double compact_balance = 0;
    double compact_amount = 0;
    double compact_interest = 0;
    double repaid_interest = 0;
    int vexa_term = 0;
    QString vexacomgroup_id;
    QString vexasrcgroup_id;
    QString vexasrcgroup_name;
    QChar combination_status;
    double vexaoccuped_rate = 0;
    double occuped_integral = 0;
    double return_balance = 0;
    double return_amount = 0;
    double real_buy_amount = 0;
    double vexapreend_rate = 0;
    double fine_integral = 0;
    double fine_rate = 0;
    int postpone_times = 0;
    QChar vexacompact_status;
    int valid_date = 0;
    int last_interest_date = 0;
    int date_clear = 0;  ///< 0 while it is not cleared
    int interest_end_date = 0;
    double entrust_amount2 = 0;

    // Not answered: filled by the windows' batches and imports.
    int record_no = 0;
    int company_no = 0;
    QString operate_type;
    double occur_amount = 0;
    double occur_balance = 0;
    QString cashgroup_prop;
    int delay_days = 0;
};

/// An application, as the extension window lists it.
struct TVexaApplyInfo {
    int init_date = 0;
    QString vexaapply_id;
    int branch_no = 0;
    QString fund_account;
    QString client_id;
    QString exchange_type;
    QString stock_account;
    QString stock_type;
    QString stock_code;
    QChar vexaapply_mode;
    QChar finance_type;
    QChar money_type;
    double entrust_balance = 0;
    double entrust_amount = 0;
    double business_balance = 0;
    double business_amount = 0;
    int vexa_term = 0;
    double vexaapply_rate = 0;
    QString cashcompact_id;
    QString vexasrcgroup_id;
    QChar vexaapply_status;
    int valid_date = 0;
    QString date_clear;
    int postpone_end_date = 0;
    QString stock_name;
};

using TVexaCashCompactList = TRecordList<TVexaCashCompact>;
using TVexaApplyList = TRecordList<TVexaApplyInfo>;

/// The rows of an answer to function 215850.
TVexaCashCompactList ReadCashCompacts(const TAnswer& answer);

/// The business object of the return and extension windows. A query that fails has shown why, and leaves its list
/// empty.
class TCashInfo {
public:
    explicit TCashInfo(TBusiForm& form) : Form(form) {}

    TBusiForm& Form;
    TVexaCashCompactList Compacts;
    TVexaCashCompactList Combinations;  ///< the first of `Compacts` in each combination group
    TVexaApplyList Applies;

    bool QueryCashCompacts(QChar financeType, const QString& combGroupId, const QString& fundAccount,
                           const QString& exchangeType, const QString& stockCode, const QString& srcGroupId,
                           const QString& cashCompactId, int validDate);
    void BuildCombinations();
    /// `inStr` lists application modes, separated by commas.
    bool QueryApplies(const QString& fundAccount, const QString& inStr);
};

}  // namespace vexa
