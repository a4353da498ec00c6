#include "catalogue/VexaApply.h"

#include "catalogue/Catalogue.h"
#include "frame/Tools.h"
#include "platform/Numbers.h"

namespace vexa {
namespace {

/// What all three kinds of rate row have.
TAnswerFields RateFields(TClientRate& r) {
    return {FIELD(r, vexaapply_mode), FIELD(r, stock_code),      FIELD(r, exchange_type),
            FIELD(r, stock_name),     FIELD(r, vexa_term),       FIELD(r, vexaoccuped_rate),
            FIELD(r, vexaused_rate),  FIELD(r, vexaunused_rate), FIELD(r, remark)};
}

TAnswerFields ApplyFields(TVexaPreApply& r) {
    return {FIELD(r, init_date),       FIELD(r, vexaapply_id),   FIELD(r, client_id),        FIELD(r, fund_account),
            FIELD(r, branch_no),       FIELD(r, exchange_type),  FIELD(r, stock_account),    FIELD(r, stock_code),
            FIELD(r, stock_type),      FIELD(r, vexaapply_mode), FIELD(r, finance_type),     FIELD(r, money_type),
            FIELD(r, entrust_balance), FIELD(r, entrust_amount), FIELD(r, vexa_term),        FIELD(r, vexaapply_status),
            FIELD(r, vexaapply_rate),  FIELD(r, vexaused_rate),  FIELD(r, vexaunused_rate),  FIELD(r, valid_date),
            FIELD(r, date_clear),      FIELD(r, stock_name),     FIELD(r, business_balance), FIELD(r, business_amount),
            FIELD(r, vexasrcgroup_id), FIELD(r, nego_term_type), FIELD(r, vexacomgroup_id)};
}

/// What the funds quota and the securities quota both have.
TAnswerFields QuotaFields(TClientQuota& q) {
    return {FIELD(q, enable_bail_balance), FIELD(q, his_used_balance), FIELD(q, credit_quota),
            FIELD(q, curr_used_balance),   FIELD(q, crdt_used_quota),  FIELD(q, fin_ratio),
            FIELD(q, day_upper_rpt_quota)};
}

TBusiField QuoteValues(const QString& srcGroupId, const QString& stockCode, const QString& exchangeType, int term) {
    return {{"vexasrcgroup_id", srcGroupId},
            {"stock_code", stockCode},
            {"exchange_type", exchangeType},
            {"vexa_term", term}};
}

// The order of a submission's values shows in the business request that a review carries.

TBusiField Applicant(const TVexaPreApply& apply) {
    return {{"client_id", apply.client_id},         {"fund_account", apply.fund_account},
            {"stock_account", apply.stock_account}, {"branch_no", apply.branch_no},
            {"money_type", apply.money_type},       {"finance_type", apply.finance_type}};
}

TBusiField RatesAndSize(const TVexaPreApply& apply, double balance) {
    return {{"vexaapply_rate", apply.vexaapply_rate},
            {"vexaused_rate", apply.vexaused_rate},
            {"vexaunused_rate", apply.vexaunused_rate},
            {"entrust_balance", balance},
            {"entrust_amount", apply.entrust_amount}};
}

}  // namespace

bool TVexaApply::RunVexa(int functionId, const TBusiField& values, bool showError) {
    Form.ResetFieldList(values);
    return CallVexaFunc(Form, functionId, showError) == 0;
}

bool TVexaApply::RunPub(int functionId, const TBusiField& values, bool showError) {
    Form.ResetFieldList(values);
    return CallPubFunc(Form, functionId, showError) == 0;
}

void TVexaApply::ReadFirstRow(const TAnswerFields& fields) {
    if (Form.Answer().HasRow()) Form.Answer().Read(fields);
}

bool TVexaApply::QueryClientRates(QChar financeType, const QString& fundAccount, const QString& stockCode,
                                  const QString& exchangeType, int term, int actionIn, bool showError) {
    ClientRates.clear();
    const TBusiField values = {{"finance_type", financeType}, {"fund_account", fundAccount},
                               {"stock_code", stockCode},     {"exchange_type", exchangeType},
                               {"vexa_term", term},           {"vexaapply_mode", kNegotiated},
                               {"action_in", actionIn}};
    if (!RunVexa(215650, values, showError)) return false;

    ClientRates = Form.Answer().ReadRecords<TClientRate>([actionIn](TClientRate& r) {
        const TAnswerFields lendable = {FIELD(r, enable_slo_amount_t0), FIELD(r, enable_slo_amount_t3)};
        return RateFields(r) +
               TAnswerFields{FIELD(r, fund_account), FIELD(r, client_id), FIELD(r, finance_type),
                             FIELD(r, vexasrcgroup_id)} +
               (actionIn == 1 ? lendable : TAnswerFields());
    });
    return true;
}

bool TVexaApply::QueryRefRates(const QString& fundAccount, int branchNo, QChar financeType, const QString& stockCode,
                               const QString& exchangeType, int term, int initDate, int actionIn, bool showError) {
    ClientRates.clear();
    const TBusiField values = {
        {"fund_account", fundAccount},    {"branch_no", branchNo},         {"finance_type", financeType},
        {"stock_code", stockCode},        {"exchange_type", exchangeType}, {"vexa_term", term},
        {"vexaapply_mode", kRefinancing}, {"init_date", initDate},         {"action_in", actionIn}};
    if (!RunPub(156334, values, showError)) return false;

    ClientRates = Form.Answer().ReadRecords<TClientRate>([](TClientRate& r) {
        return RateFields(r) + TAnswerFields{FIELD(r, company_no), FIELD(r, finance_type)};
    });
    return true;
}

bool TVexaApply::QueryBidRates(const QString& srcGroupId, const QString& stockCode, const QString& exchangeType,
                               int term, bool showError) {
    ClientRates.clear();
    if (!RunVexa(215651, QuoteValues(srcGroupId, stockCode, exchangeType, term), showError)) return false;

    ClientRates = Form.Answer().ReadRecords<TClientRate>([](TClientRate& r) {
        return RateFields(r) +
               TAnswerFields{FIELD(r, grant_amount), FIELD(r, vexasrcgroup_id), FIELD(r, vexasrcgroup_name)};
    });
    return true;
}

bool TVexaApply::QueryBidLevels(const QString& srcGroupId, const QString& stockCode, const QString& exchangeType,
                                int term, bool showError) {
    PreApplies.clear();
    if (!RunVexa(215659, QuoteValues(srcGroupId, stockCode, exchangeType, term), showError)) return false;

    PreApplies = Form.Answer().ReadRecords<TVexaPreApply>([](TVexaPreApply& r) {
        return TAnswerFields{FIELD(r, entrust_amount), FIELD(r, vexaapply_rate)};
    });
    return true;
}

bool TVexaApply::QueryPreApplies(const QString& fundAccount, const QString& clientId, QChar financeType,
                                 const QString& exchangeType, const QString& stockCode, const QString& applyId,
                                 const QString& inStr, const QString& statusList, bool showError) {
    PreApplies.clear();
    const TBusiField values = {{"fund_account", fundAccount},
                               {"client_id", clientId},
                               {"finance_type", financeType},
                               {"exchange_type", exchangeType},
                               {"stock_code", stockCode},
                               {"vexaapply_id", applyId},
                               {"in_str", inStr},
                               {"en_refpreapply_status", statusList}};
    if (!RunVexa(215655, values, showError)) return false;

    PreApplies = Form.Answer().ReadRecords<TVexaPreApply>(ApplyFields);
    for (const auto& apply : PreApplies) {
        if (IsBlank(apply->nego_term_type)) apply->nego_term_type = '0';
    }
    return true;
}

void TVexaApply::ResetQuotaParams() {
    static_cast<TQuotaParams&>(*this) = {.ReportUnit = 100, .OneLowerQuota = QuotaType == '0' ? 10000.0 : 1000.0};
}

bool TVexaApply::QueryQuotaParams(QChar quotaType, bool showError) {
    ResetQuotaParams();
    if (!RunPub(156283, {{"refquota_type", quotaType}}, showError) || !Form.Answer().HasRow()) return false;

    Form.Answer().Read({{"report_unit", &ReportUnit},
                        {"one_lower_rpt_quota", &OneLowerQuota},
                        {"one_upper_rpt_quota", &OneUpperQuota},
                        {"day_upper_rpt_quota", &DayUpperQuota}});
    return true;
}

bool TVexaApply::QueryFundQuota(const QString& fundAccount, const QString& clientId, bool showError) {
    ClearClientQuota();
    if (!RunVexa(215656, {{"fund_account", fundAccount}, {"client_id", clientId}}, showError)) return false;

    TClientQuota& q = ClientQuota;
    ReadFirstRow(QuotaFields(q) + TAnswerFields{FIELD(q, high_balance), FIELD(q, fin_enable_quota),
                                                FIELD(q, assure_borrow_balance), FIELD(q, quota_borrow_balance),
                                                FIELD(q, day_borrow_balance), FIELD(q, entrust_balance)});
    return true;
}

bool TVexaApply::QueryStockQuota(const QString& fundAccount, const QString& clientId, const QString& exchangeType,
                                 const QString& stockCode, bool showError) {
    ClearClientQuota();
    const TBusiField values = {{"fund_account", fundAccount},
                               {"client_id", clientId},
                               {"exchange_type", exchangeType},
                               {"stock_code", stockCode}};
    if (!RunVexa(215657, values, showError)) return false;

    TClientQuota& q = ClientQuota;
    ReadFirstRow(QuotaFields(q) + TAnswerFields{FIELD(q, high_amount),
                                                FIELD(q, slo_enable_quota),
                                                FIELD(q, assure_borrow_amount),
                                                FIELD(q, quota_borrow_amount),
                                                FIELD(q, slo_ratio),
                                                FIELD(q, entrust_amount),
                                                {"transmit_amount", &q.day_borrow_balance}});
    return true;
}

bool TVexaApply::QueryEnableQuota(const QString& fundAccount, const QString& clientId, QChar financeType, int term,
                                  QChar exchangeType, const QString& stockCode, QChar applyMode,
                                  const QString& srcGroupId, bool showError) {
    ClearEnableQuota();
    const TBusiField values = {{"fund_account", fundAccount},   {"client_id", clientId},
                               {"finance_type", financeType},   {"vexa_term", term},
                               {"exchange_type", exchangeType}, {"stock_code", stockCode},
                               {"vexaapply_mode", applyMode},   {"vexasrcgroup_id", srcGroupId}};
    if (!RunVexa(215660, values, showError)) return false;

    TEnableQuota& q = EnableQuota;
    ReadFirstRow({FIELD(q, ref_value), FIELD(q, refused_value), FIELD(q, refenable_value), FIELD(q, credit_quota),
                  FIELD(q, crdt_used_quota), FIELD(q, enable_quota), FIELD(q, day_upper_rpt_quota),
                  FIELD(q, entrust_balance), FIELD(q, entrust_amount), FIELD(q, high_balance), FIELD(q, high_amount),
                  FIELD(q, enable_balance), FIELD(q, enable_amount), FIELD(q, asset_price),
                  FIELD(q, min_refscale_ratio)});
    return true;
}

bool TVexaApply::QueryUnderlyCode(const QString& exchangeType, const QString& stockCode, int initDate, bool showError) {
    ClearUnderlyCode();
    const TBusiField values = {{"exchange_type", exchangeType}, {"stock_code", stockCode}, {"init_date", initDate}};
    if (!RunPub(156223, values, showError)) return false;

    const TAnswer answer = Form.Answer();
    if (!answer.HasRow()) return true;
    TVexaUnderlyCode& u = UnderlyCode;
    answer.Read({FIELD(u, exchange_type), FIELD(u, stock_code), FIELD(u, stock_type), FIELD(u, stock_name),
                 FIELD(u, underly_status)});
    u.one_low_app_amount = StrToFloat(answer.Text("one_low_app_amount"));
    u.fair_price_flag = answer.Char("fair_price_flag");
    u.fair_price = StrToFloat(answer.Text("fair_price"));
    return true;
}

bool TVexaApply::Submit(int functionId, const TBusiField& values, bool showError) {
    LastApplyId.clear();
    if (!RunVexa(functionId, values, showError)) return false;
    // It is filed, whether or not the answer names it: an error here would invite the operator to file it again.
    Form.Answer().ReadGuarded({{"vexaapply_id", &LastApplyId}});
    return true;
}

bool TVexaApply::SubmitBidApply(const TVexaPreApply& apply, bool showError) {
    const TBusiField source = {{"vexasrcgroup_id", apply.vexasrcgroup_id}};
    const TBusiField subject = {{"vexa_term", apply.vexa_term},
                                {"stock_code", apply.stock_code},
                                {"stock_type", apply.stock_type},
                                {"exchange_type", apply.exchange_type}};
    return Submit(215652, source + Applicant(apply) + subject + RatesAndSize(apply, 0), showError);
}

bool TVexaApply::SubmitNegoApply(const TVexaPreApply& apply, bool showError) {
    const TBusiField term = {{"exchange_type", apply.exchange_type}, {"vexa_term", apply.vexa_term}};
    const TBusiField details = {{"stock_code", apply.stock_code},           {"stock_type", apply.stock_type},
                                {"vexasrcgroup_id", apply.vexasrcgroup_id}, {"valid_date", apply.apply_valid_date},
                                {"nego_term_type", apply.nego_term_type},   {"vexacomgroup_id", apply.vexacomgroup_id}};
    return Submit(215653, Applicant(apply) + term + RatesAndSize(apply, apply.entrust_balance) + details, showError);
}

bool TVexaApply::SubmitRefApply(const TVexaPreApply& apply, bool showError) {
    const TBusiField subject = {{"stock_code", apply.stock_code},
                                {"stock_type", apply.stock_type},
                                {"exchange_type", apply.exchange_type},
                                {"vexa_term", apply.vexa_term}};
    return Submit(215654, Applicant(apply) + subject + RatesAndSize(apply, apply.entrust_balance), showError);
}

bool TVexaApply::WithdrawApply(const QString& fundAccount, const QString& clientId, QChar financeType,
                               const QString& stockCode, const QString& applyId, int term, bool showError) {
    const TBusiField values = {{"client_id", clientId}, {"fund_account", fundAccount}, {"finance_type", financeType},
                               {"vexa_term", term},     {"vexaapply_id", applyId},     {"stock_code", stockCode}};
    return Submit(215658, values, showError);
}

}  // namespace vexa
