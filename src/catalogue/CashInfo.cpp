/*
 * Fetches cash compacts and applications through one shared business form and turns the answers
 * into lists of typed records. A query empties its list, puts its criteria on the form, calls the
 * function and then reads the answer from that same form, so these steps have to keep their order.
 * The combination list is derived from the compacts in a separate step, which the caller runs
 * after a successful compact query.
 */
#include "catalogue/CashInfo.h"

#include <unordered_set>

#include "catalogue/Catalogue.h"

namespace vexa {
namespace {

// Leaves out record_no to delay_days, which the windows fill themselves. A member that the answer
// should fill has to be listed here, or it keeps its default.
TAnswerFields CompactFields(TVexaCashCompact& r) {
    return {FIELD(r, cashcompact_id),    FIELD(r, vexaapply_id),       FIELD(r, vexasrcgroup_id),
            FIELD(r, vexacomgroup_id),   FIELD(r, fund_account),       FIELD(r, client_id),
            FIELD(r, create_date),       FIELD(r, valid_date),         FIELD(r, finance_type),
            FIELD(r, vexasrcgroup_name), FIELD(r, vexaoccuped_rate),   FIELD(r, vexapreend_rate),
            FIELD(r, fine_rate),         FIELD(r, stock_account),      FIELD(r, exchange_type),
            FIELD(r, stock_code),        FIELD(r, stock_type),         FIELD(r, compact_balance),
            FIELD(r, return_balance),    FIELD(r, compact_amount),     FIELD(r, return_amount),
            FIELD(r, compact_interest),  FIELD(r, repaid_interest),    FIELD(r, occuped_integral),
            FIELD(r, fine_integral),     FIELD(r, last_interest_date), FIELD(r, vexa_term),
            FIELD(r, vexacompact_type),  FIELD(r, vexacompact_status), FIELD(r, combination_status),
            FIELD(r, interest_end_date), FIELD(r, postpone_times),     FIELD(r, real_buy_amount),
            FIELD(r, date_clear),        FIELD(r, entrust_amount2)};
}

TAnswerFields ApplyFields(TVexaApplyInfo& r) {
    return {
        FIELD(r, init_date),        FIELD(r, vexaapply_id),    FIELD(r, client_id),       FIELD(r, fund_account),
        FIELD(r, branch_no),        FIELD(r, exchange_type),   FIELD(r, stock_account),   FIELD(r, stock_code),
        FIELD(r, stock_type),       FIELD(r, vexaapply_mode),  FIELD(r, finance_type),    FIELD(r, money_type),
        FIELD(r, entrust_balance),  FIELD(r, entrust_amount),  FIELD(r, vexa_term),       FIELD(r, vexaapply_status),
        FIELD(r, vexaapply_rate),   FIELD(r, valid_date),      FIELD(r, date_clear),      FIELD(r, stock_name),
        FIELD(r, business_balance), FIELD(r, business_amount), FIELD(r, vexasrcgroup_id), FIELD(r, postpone_end_date),
        FIELD(r, cashcompact_id)};
}

}  // namespace

TVexaCashCompactList ReadCashCompacts(const TAnswer& answer) {
    return answer.ReadRecords<TVexaCashCompact>(CompactFields);
}

bool TCashInfo::QueryCashCompacts(QChar financeType, const QString& combGroupId, const QString& fundAccount,
                                  const QString& exchangeType, const QString& stockCode, const QString& srcGroupId,
                                  const QString& cashCompactId, int validDate) {
    Compacts.clear();
    Combinations.clear();  // would otherwise keep half a long list alive through the query
    // The layout of 215850 also names en_branch_no, compact_id and action_in, which this query
    // does not set.
    Form.ResetFieldList({{"finance_type", financeType},
                         {"vexacomgroup_id", combGroupId},
                         {"fund_account", fundAccount},
                         {"exchange_type", exchangeType},
                         {"stock_code", stockCode},
                         {"vexasrcgroup_id", srcGroupId},
                         {"cashcompact_id", cashCompactId},
                         {"valid_date", validDate}});
    // 215850 is laid out with the public functions, so CallVexaFunc would not find it. After a
    // failure both lists stay empty.
    if (CallPubFunc(Form, 215850, true) != 0) return false;
    Compacts = ReadCashCompacts(Form.Answer());
    return true;
}

// Keeps the order of Compacts and shares its records instead of copying them. Compacts in groups
// ZH0, ZH1, ZH1, ZH2, ZH2 give the first, second and fourth. Those with an empty group id count as
// one group, so only the first of them is kept.
void TCashInfo::BuildCombinations() {
    Combinations.clear();
    std::unordered_set<QString> groups;
    for (const auto& compact : Compacts) {
        if (groups.insert(compact->vexacomgroup_id).second) Combinations.push_back(compact);
    }
}

bool TCashInfo::QueryApplies(const QString& fundAccount, const QString& inStr) {
    Applies.clear();
    Form.ResetFieldList({{"fund_account", fundAccount}, {"in_str", inStr}});
    // Unlike 215850, this function is in the platform table.
    if (CallVexaFunc(Form, 215655, true) != 0) return false;
    Applies = Form.Answer().ReadRecords<TVexaApplyInfo>(ApplyFields);
    return true;
}

}  // namespace vexa
