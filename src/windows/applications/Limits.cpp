/*
 * Asks the back office for the limits that refinancing applications are held to. QueryMarketParams
 * gets the term and rate limits of the STAR Market, and GetMaxApplicable runs two quota queries
 * and works out one maximum from what they leave in the TVexaApply object. Either gives an empty
 * result when a call fails, which callers must tell apart from a limit of 0.
 */
#include "windows/applications/Limits.h"

#include "frame/Tools.h"

namespace vexa {

std::optional<TMarketParams> QueryMarketParams(TBusiForm& form, int initDate) {
    constexpr int kMarketParams = 156257;
    const TRCommonInfo& info = form.GetCommonInfo();
    form.ResetFieldList({{"stock_type", " "}, {"ref_type", 1}, {"init_date", initDate}});
    Pack(form.GetBiz2Packer(), TOperatorHeader(info, kMarketParams).Standard() +
                                   TFields{Str("ref_type", 1), Str("stock_type", 4), Int("init_date")});
    if (form.CallService(kMarketParams, info.SysID, true, true, 0) != 0) return std::nullopt;

    TMarketParams market;
    const bool found = form.Answer().ReadGuarded({{"down_ref_term", &market.MarketTermLow},
                                                  {"up_ref_term", &market.MarketTermHigh},
                                                  {"down_year_rate", &market.MarketRateLow},
                                                  {"up_year_rate", &market.MarketRateHigh},
                                                  {"rate_diff", &market.MarketRateDiff}});
    // The lower limit in use is the answered rate plus the difference: 0.02 and 0.01 give 0.03.
    market.MarketRateLow += market.MarketRateDiff;
    return found ? std::optional(market) : std::nullopt;
}

// The client id must be filled in beforehand, and so must the stock type, which decides whether
// the STAR Market rule applies. The second query is skipped when the first has failed.
std::optional<double> GetMaxApplicable(TVexaApply& vexaApply, const TVexaPreApply& apply) {
    const bool funds = apply.finance_type == kFunds;
    const bool hasQuota = funds ? vexaApply.QueryFundQuota(apply.fund_account, apply.client_id, true)
                                : vexaApply.QueryStockQuota(apply.fund_account, apply.client_id, apply.exchange_type,
                                                            apply.stock_code, true);
    if (!hasQuota ||
        !vexaApply.QueryEnableQuota(apply.fund_account, apply.client_id, apply.finance_type, apply.vexa_term,
                                    funds ? ' ' : StrToChar(apply.exchange_type), funds ? " " : apply.stock_code,
                                    apply.vexaapply_mode, apply.vexasrcgroup_id, true)) {
        return std::nullopt;
    }
    return MaxApplicableOf(apply.finance_type, IsStarMarketStock(apply.stock_type), vexaApply.ClientQuota,
                           vexaApply.EnableQuota, vexaApply.OneUpperQuota);
}

}  // namespace vexa
