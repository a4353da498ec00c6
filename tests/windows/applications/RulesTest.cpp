/*
 * Checks the rules behind the application windows as plain functions, without a window or a
 * connection. Each table feeds values at and just beyond a limit, where an empty result means
 * acceptance. The rules for typed and for imported rates run on the same cases, so they cannot
 * drift apart unnoticed.
 */
#include "platform/Errors.h"
#include "support/Testing.h"
#include "windows/applications/ImportChecks.h"
#include "windows/applications/Rules.h"

namespace vexa {
namespace {

TEST(ApplyRules, ASizeIsCheckedAgainstQuotaUnitAndMaximum) {
    // A unit of 100, a minimum of 1000 and a maximum of 5000. Both limits are inclusive, a zero
    // unit or maximum switches its check off, and without a finance type nothing is checked.
    const TQuotaParams quota{100, 1000, 5000};
    const struct {
        QChar Finance;
        double Value;
        TQuotaParams Quota;
        std::optional<double> Maximum;
        const char* Refusal;
    } cases[] = {
        {kSecurities, 1000, quota, {}, ""},
        {kSecurities, 5000, quota, 5000, ""},
        {kSecurities, 900, quota, {}, "单笔申请数量不能低于1000! "},
        {kSecurities, 5100, quota, {}, "单笔申请数量不能超过5000!"},
        {kSecurities, 1050, quota, {}, "申请数量应为100整数倍!"},
        {kSecurities, 2000, quota, 1900, "已超出客户最大可申请数量!"},
        {kSecurities, 999999901, {0, 1000, 0}, {}, ""},
        {kFunds, 900, quota, {}, "单笔申请金额不能低于1000.00!"},
        {kFunds, 5100, quota, {}, "单笔申请金额不能超过5000.00!"},
        {kFunds, 1050, quota, {}, "约定申请金额应为100整数倍!"},
        {kFunds, 2000, quota, 0, "已超出客户最大可申请金额!"},
        {QChar(), 1, quota, {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckEnteredSize(c.Finance, c.Value, c.Quota, c.Maximum).value_or(""), c.Refusal);
    // A size with a fraction is not rounded but raises a conversion error, which callers have to
    // expect.
    EXPECT_THROW(CheckQuota(1000.5, quota, kQuantityWording), EConvertError);
}

TEST(ApplyRules, AStarMarketRateHasBoundsOnlyWhereTheMarketGivesThem) {
    const TMarketParams market{7, 182, 0.025, 0.12, 0.005};
    // Negotiated rates may reach 1 with a small tolerance: 1.00000001 passes, 1.0001 does not.
    // Empty parameters set no upper bound, so 0.9 passes, but a rate must still be above 0 and
    // above MarketRateDiff.
    const std::tuple<QChar, double, TMarketParams, bool> cases[] = {
        {kNegotiated, 1.00000001, market, true},
        {kNegotiated, 1.0001, market, false},
        {kNegotiated, 0, market, false},
        {kRefinancing, 0.025, market, true},
        {kRefinancing, 0.0249, market, false},
        {kRefinancing, 0.12, market, true},
        {kRefinancing, 0.1201, market, false},
        {kRefinancing, 0.9, {}, true},
        {kRefinancing, 0, {}, false},
        {kRefinancing, 0.005, {.MarketRateDiff = 0.005}, false}};
    for (const auto& [mode, rate, params, passes] : cases) {
        EXPECT_EQ(!CheckStarMarketRate(mode, rate, params), passes) << rate;
        const TVexaPreApply row{
            .stock_type = "e", .finance_type = kSecurities, .vexaapply_mode = mode, .vexaapply_rate = rate};
        EXPECT_EQ(!CheckImportRates(row, params), passes) << rate;
    }
}

TEST(ApplyRules, TheMaximumIsTheSmallestLimitThatApplies) {
    const TClientQuota client{.high_balance = 70, .high_amount = 8000};
    const TEnableQuota enable{.high_balance = 90, .high_amount = 5000};
    // Securities compare amounts: min(8000, 5000) is 5000. With the flag set, the second limit
    // counts only if day_upper_rpt_quota is given, hence 8000 and then 5000. A last argument of 0
    // means no further limit, and funds compare balances, min(70, 90).
    EXPECT_EQ(MaxApplicableOf(kSecurities, false, client, enable, 0), 5000);
    EXPECT_EQ(MaxApplicableOf(kSecurities, true, client, enable, 0), 8000);
    EXPECT_EQ(MaxApplicableOf(kSecurities, true, client, {.day_upper_rpt_quota = 1, .high_amount = 5000}, 0), 5000);
    EXPECT_EQ(MaxApplicableOf(kSecurities, false, client, enable, 4000), 4000);
    EXPECT_EQ(MaxApplicableOf(kFunds, false, client, enable, 0), 70);
}

}  // namespace
}  // namespace vexa
