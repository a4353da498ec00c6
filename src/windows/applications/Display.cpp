/*
 * Computes two displays from their arguments alone: an amount in Chinese capitals and the bar
 * widths of bid levels.
 */
#include "windows/applications/Display.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace vexa {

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
            // A run of zeros is read as a single one, and only when another digit follows: 1050
            // becomes 壹仟零伍拾.
            if (p > 0 && digits[p - 1] == '0') text += "零";
            text += QString(kDigits.at(digits[p].digitValue())) + kUnits.at(p);
        } else if (p == kHundredMillions || (p == kTenThousands && digits.mid(p - 3, 3) != "000")) {
            // A zero in the 亿 or 万 place still needs its unit, as in 壹拾万 for 100000. With
            // 100000000 the three digits before 万 are all zero, so 万 is left out and 壹亿 remains.
            text += kUnits.at(p);
        }
    }
    return text;
}

std::array<int, 5> LevelBarWidths(const std::array<double, 5>& amounts) {
    // At least 1, so that five empty levels do not divide by zero. Rounding up below gives a small
    // amount its pixel: 1 beside 300 is still 1 wide.
    const double largest = std::max(1.0, std::ranges::max(amounts));
    std::array<int, 5> widths{};
    std::ranges::transform(amounts, widths.begin(), [largest](double amount) {
        // Rounded first, so that the noise of the division does not add a pixel.
        return static_cast<int>(std::ceil(RoundTo(100 * std::max(amount, 0.0) / largest, 9)));
    });
    return widths;
}

}  // namespace vexa
