#include "windows/applications/Rules.h"

#include <algorithm>
#include <cmath>

#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vexa {

TRefusal CheckQuota(double value, const TQuotaParams& quota, const TQuotaWording& wording) {
    const auto limit = [&](const char* text, double number) {
        return QString(text).arg(FormatFloat(wording.LimitFormat, number));
    };
    if (value < quota.OneLowerQuota) return limit(wording.TooLow, quota.OneLowerQuota);
    if (quota.OneUpperQuota != 0 && value > quota.OneUpperQuota) return limit(wording.TooHigh, quota.OneUpperQuota);
    if (quota.ReportUnit == 0) return {};

    const QString digits = FloatToStr(value);
    if (digits.contains('.')) throw EConvertError("'" + digits + "'不是有效的整数");
    if (VarToInt64(digits) % quota.ReportUnit != 0) return QString(wording.NoMultiple).arg(quota.ReportUnit);
    return {};
}

bool IsStarMarketStock(const QString& stockType) {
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
        const bool noDailyLimit = starMarket && enable.day_upper_rpt_quota < 1e-7;
        most = noDailyLimit ? client.high_amount : std::min(enable.high_amount, client.high_amount);
    }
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
    if (maxApplicable && value > *maxApplicable)
        return funds ? "已超出客户最大可申请金额!" : "已超出客户最大可申请数量!";
    return {};
}

TRefusal CheckStarMarketRate(QChar mode, double rate, const TMarketParams& market) {
    constexpr double kTolerance = 1e-8;
    if (mode == kNegotiated) {
        if (rate - 1 <= kTolerance && rate >= kTolerance) return {};
        return "申请占用利率超过议价申请允许的有效范围，请检查！";
    }
    const bool tooLow = market.MarketRateLow > kTolerance && rate - market.MarketRateLow < -kTolerance;
    const bool tooHigh = market.MarketRateHigh > kTolerance && rate - market.MarketRateHigh > kTolerance;
    if (!tooLow && !tooHigh && rate - market.MarketRateDiff >= kTolerance) return {};
    return "申请占用利率超过转融通申请允许的有效范围，请检查！";
}

QString AmountToCapitals(double number) {
    constexpr std::array kDigits{"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
    constexpr std::array kUnits{"万", "仟", "佰", "拾", "亿", "仟", "佰", "拾", "万", "仟", "佰", "拾", "", "点", ""};
    constexpr int kHundredMillions = 4;
    constexpr int kTenThousands = 8;

    if (std::abs(number) < 0.01) return "零";
    if (std::abs(number) > 1e11) return "**";

    // The hundredths, each digit under its unit.
    const QString digits = FormatFloat("0", std::abs(number) * 100).rightJustified(kUnits.size(), ' ');
    QString text = number < 0 ? "负" : "";
    for (int p = 0; p < digits.size(); ++p) {
        if (digits[p] == ' ') continue;
        if (digits[p] != '0') {
            if (p > 0 && digits[p - 1] == '0') text += "零";
            text += QString(kDigits.at(digits[p].digitValue())) + kUnits.at(p);
        } else if (p == kHundredMillions || (p == kTenThousands && digits.mid(p - 3, 3) != "000")) {
            text += kUnits.at(p);
        }
    }
    return text;
}

std::array<int, 5> LevelBarWidths(const std::array<double, 5>& amounts) {
    const double largest = std::max(1.0, std::ranges::max(amounts));
    std::array<int, 5> widths{};
    std::ranges::transform(amounts, widths.begin(), [largest](double amount) {
        // Rounded first, so that the noise of the division does not add a pixel.
        return static_cast<int>(std::ceil(RoundTo(100 * std::max(amount, 0.0) / largest, 9)));
    });
    return widths;
}

}  // namespace vexa
