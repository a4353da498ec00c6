#pragma once

#include <QString>

#include <array>

// How the application windows show figures besides their plain numbers.

namespace vexa {

/// The number in Chinese capitals, as written on a cheque.
QString AmountToCapitals(double number);

/// The widths in pixels of the bars of five bid levels: 100 for the largest amount.
std::array<int, 5> LevelBarWidths(const std::array<double, 5>& amounts);

}  // namespace vexa
