#pragma once

#include <QChar>

namespace vexa {

// finance_type
constexpr QChar kFunds = u'0';
constexpr QChar kSecurities = u'1';

// vexaapply_mode
constexpr QChar kBid = u'0';
constexpr QChar kNegotiated = u'1';
constexpr QChar kRefinancing = u'2';
constexpr QChar kExtension = u'3';

}  // namespace vexa
