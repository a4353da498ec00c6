/*
 * Decides on plain values, with no window and no state, whether sizes, terms and rates are
 * acceptable, and derives the quota type and the client's maximum. A check hands back the text of
 * the first rule that is broken, or an empty refusal. CheckEnteredSize builds on CheckQuota and
 * adds the client's maximum.
 */
#include "windows/applications/Rules.h"

#include <algorithm>

#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vexa {

TRefusal CheckQuota(double value, const TQuotaParams& quota, const TQuotaWording& wording) {
    const auto limit = [&](const char* text, double number) {
        return QString(text).arg(FormatFloat(wording.LimitFormat, number));
    };
    if (value < quota.OneLowerQuota) return limit(wording.TooLow, quota.OneLowerQuota);
    // An upper quota of 0 means no upper limit.
    if (quota.OneUpperQuota != 0 && value > quota.OneUpperQuota) return limit(wording.TooHigh, quota.OneUpperQuota);
    if (quota.ReportUnit == 0) return {};

    const QString digits = FloatToStr(value);
    if (digits.contains('.')) throw EConvertError("'" + digits + "'不是有效的整数");
    // With a unit of 100, 300 passes and 250 is refused.
    if (VarToInt64(digits) % quota.ReportUnit != 0) return QString(wording.NoMultiple).arg(quota.ReportUnit);
    return {};
}

bool IsStarMarketStock(const QString& stockType) {
    // The empty type is ruled out first because every string contains the empty string.
    return !stockType.isEmpty() && QString(",e,g,").contains(stockType);
}

bool IsNegotiableTerm(int term) {
    return term >= 1 && term <= kLongestNegotiatedTerm;
}

QChar QuotaTypeOf(QChar mode, QChar financeType, bool starMarket) {
    const bool negotiated = mode == kNegotiated;
    if (financeType == kFunds) return negotiated ? 'f' : 'h';
    if (starMarket) return negotiated ? 'l' : 'm';
    return negotiated ? 'g' : 'i';
}

double MaxApplicableOf(QChar financeType, bool starMarket, const TClientQuota& client, const TEnableQuota& enable,
                       double oneUpperQuota) {
    double most = std::min(enable.high_balance, client.high_balance);
    if (financeType != kFunds) {
        // For a STAR Market stock a daily quota of practically 0 means unlimited, so only the
        // client's own amount counts.
        const bool noDailyLimit = starMarket && enable.day_upper_rpt_quota < 1e-7;
        most = noDailyLimit ? client.high_amount : std::min(enable.high_amount, client.high_amount);
    }
    // With amounts of 3000 and 5000 and a single limit of 2000 the result is 2000; with a limit of
    // 0 it is 3000.
    return oneUpperQuota != 0 ? std::min(oneUpperQuota, most) : most;
}

TRefusal CheckEnteredSize(QChar financeType, double value, const TQuotaParams& quota,
                          std::optional<double> maxApplicable) {
    constexpr TQuotaWording kShares{"单笔申请数量不能低于%1! ", kQuantityWording.TooHigh, kQuantityWording.NoMultiple};
    constexpr TQuotaWording kMoney{"单笔申请金额不能低于%1!", "单笔申请金额不能超过%1!", "约定申请金额应为%1整数倍!",
                                   "0.00"};

    if (financeType != kFunds && financeType != kSecurities) return {};
    const bool funds = financeType == kFunds;
    if (auto refusal = CheckQuota(value, quota, funds ? kMoney : kShares)) return refusal;
    // A size equal to the maximum still passes.
    if (maxApplicable && value > *maxApplicable)
        return funds ? "已超出客户最大可申请金额!" : "已超出客户最大可申请数量!";
    return {};
}

TRefusal CheckStarMarketRate(QChar mode, double rate, const TMarketParams& market) {
    constexpr double kTolerance = 1e-8;
    if (mode == kNegotiated) {
        // Accepts rates above 0 up to and including 1; the tolerance absorbs floating-point error
        // at both ends.
        if (rate - 1 <= kTolerance && rate >= kTolerance) return {};
        return "申请占用利率超过议价申请允许的有效范围，请检查！";
    }
    // A bound of 0 is not applied. With bounds of 0.03 and 0.10 and a difference of 0.01, 0.05
    // passes and 0.02 is too low.
    const bool tooLow = market.MarketRateLow > kTolerance && rate - market.MarketRateLow < -kTolerance;
    const bool tooHigh = market.MarketRateHigh > kTolerance && rate - market.MarketRateHigh > kTolerance;
    // The rate must also lie above MarketRateDiff; one equal to it is refused.
    if (!tooLow && !tooHigh && rate - market.MarketRateDiff >= kTolerance) return {};
    return "申请占用利率超过转融通申请允许的有效范围，请检查！";
}

}  // namespace vexa
