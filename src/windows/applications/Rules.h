#pragma once

#include <optional>

#include "catalogue/ApplyRecords.h"

// What an application must satisfy, as functions of values.

namespace vexa {

/// Why something is refused; empty when it passes.
using TRefusal = std::optional<QString>;

/// The longest term of a negotiated application for securities, in days.
constexpr int kLongestNegotiatedTerm = 182;

/// How a refused quantity or amount is worded: each text takes its limit as "%1".
struct TQuotaWording {
    const char* TooLow;
    const char* TooHigh;
    const char* NoMultiple;
    const char* LimitFormat = "0";
};

constexpr TQuotaWording kQuantityWording{"单笔申请数量不能低于%1!", "单笔申请数量不能超过%1!", "申请数量应为%1整数倍!"};

/// A report unit of 0 asks for no multiple. A fraction that reaches the test of the multiple throws EConvertError.
TRefusal CheckQuota(double value, const TQuotaParams& quota, const TQuotaWording& wording);

/// The market-based declaration parameters, which bound the refinancing of STAR Market stocks.
struct TMarketParams {
    int MarketTermLow = 0;
    int MarketTermHigh = 0;
    double MarketRateLow = 0;  ///< the lowest yearly rate plus MarketRateDiff
    double MarketRateHigh = 0;
    double MarketRateDiff = 0;

    bool AllowsTerm(int term) const { return term >= MarketTermLow && term <= MarketTermHigh; }
};

bool IsStarMarketStock(const QString& stockType);
bool IsNegotiableTerm(int term);

/// The "refquota_type" of a negotiated or refinancing application.
QChar QuotaTypeOf(QChar mode, QChar financeType, bool starMarket);

/// The most that a client may refinance in one application.
double MaxApplicableOf(QChar financeType, bool starMarket, const TClientQuota& client, const TEnableQuota& enable,
                       double oneUpperQuota);

// The checks of the negotiated window's entry panel.

/// `maxApplicable` is given when it is to be tested.
TRefusal CheckEnteredSize(QChar financeType, double value, const TQuotaParams& quota,
                          std::optional<double> maxApplicable);
TRefusal CheckStarMarketRate(QChar mode, double rate, const TMarketParams& market);

}  // namespace vexa
