#pragma once

#include <QString>

#include "catalogue/Codes.h"
#include "controls/RecordList.h"

// What the platform says about rates, quotas and applications. Dates are YYYYMMDD, terms are days; a "balance" is
// money and an "amount" is a quantity of shares.

namespace vexa {

/// A rate, a bid guidance quote or a source group.
struct TClientRate {
    QString fund_account;
    int company_no = 0;
    QString vexasrcgroup_id;
    QString vexasrcgroup_name;
    QString client_id;
    QChar finance_type;
    QString stock_name;
    QString stock_code;
    QString exchange_type;
    int vexa_term = 0;
    double vexaoccuped_rate = 0;
    double vexaused_rate = 0;
    double vexaunused_rate = 0;
    QChar vexaapply_mode;
    double grant_amount = 0;
    QString remark;
    qint64 enable_slo_amount_t0 = 0;
    qint64 enable_slo_amount_t3 = 0;
    QString vexasrc_prop;
};

/// An application.
struct TVexaPreApply {
    int init_date = 0;
    QString vexaapply_id;
    QString client_id;
    QString fund_account;
    int branch_no = 0;
    QString exchange_type;
    QString stock_account;
    QString stock_code;
    QString stock_name;
    QString stock_type;
    QChar finance_type;
    QChar money_type;
    QChar vexaapply_mode;
    double entrust_balance = 0;
    double entrust_amount = 0;
    int vexa_term = 0;
    QChar vexaapply_status;
    double vexaapply_rate = 0;
    double vexaused_rate = 0;
    double vexaunused_rate = 0;
    QString vexasrcgroup_id;
    int apply_valid_date = 0;  ///< as entered; `valid_date` is as answered
    QString date_clear;
    double business_balance = 0;
    double business_amount = 0;
    int valid_date = 0;
    QChar nego_term_type;
    QString vexacomgroup_id;
};

using TClientRateList = TRecordList<TClientRate>;
using TVexaPreApplyList = TRecordList<TVexaPreApply>;

struct TVexaUnderlyCode {
    QString exchange_type;
    QString stock_code;
    QString stock_type;
    QString stock_name;
    QChar underly_status;  ///< '0' valid
    double one_low_app_amount = 0;
    QChar fair_price_flag;
    double fair_price = 0;
};

/// The limits of one application, for one quota type. An upper quota of 0 is no limit.
struct TQuotaParams {
    int ReportUnit = 0;
    double OneLowerQuota = 0;
    double OneUpperQuota = 0;
    double DayUpperQuota = 0;
};

struct TClientQuota {
    double high_balance = 0;
    double high_amount = 0;
    double enable_bail_balance = 0;
    double fin_enable_quota = 0;
    double slo_enable_quota = 0;
    double assure_borrow_balance = 0;
    double assure_borrow_amount = 0;
    double quota_borrow_balance = 0;
    double quota_borrow_amount = 0;
    double his_used_balance = 0;
    double credit_quota = 0;
    double curr_used_balance = 0;
    double crdt_used_quota = 0;
    double fin_ratio = 0;
    double slo_ratio = 0;
    double day_upper_rpt_quota = 0;
    double day_borrow_balance = 0;
    double entrust_balance = 0;
    double entrust_amount = 0;
};

/// The most that can be applied for.
struct TEnableQuota {
    double ref_value = 0;
    double refused_value = 0;
    double refenable_value = 0;
    double credit_quota = 0;
    double crdt_used_quota = 0;
    double enable_quota = 0;
    double day_upper_rpt_quota = 0;
    double entrust_balance = 0;
    double entrust_amount = 0;
    double high_balance = 0;
    double high_amount = 0;
    double enable_balance = 0;
    double enable_amount = 0;
    double asset_price = 0;
    double min_refscale_ratio = 0;
};

}  // namespace vexa
