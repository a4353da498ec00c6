/*
 * Formats, rounds and parses numbers, rounding on 15 decimal digits instead of the binary value.
 * FormatFloat, FloatToStr and RoundTo each build a TDecimal from the magnitude, change its digits
 * and write them out, with the sign passed in separately. The Try functions report a bad text as
 * nullopt, and StrToInt and StrToFloat throw for it. The QVariant functions choose a path by the
 * type of the value.
 */
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/Errors.h"

namespace vexa {
namespace {

constexpr int kSignificantDigits = 15;

/// A magnitude in decimal: `Digits` with the point `Point` places after the first digit's left edge.
struct TDecimal {
    // After construction Point is at least 1 and at most the number of digits, so there is a digit
    // before the point.
    std::string Digits;
    int Point = 0;

    explicit TDecimal(double value) {
        if (!std::isfinite(value)) throw EConvertError("数值超出范围");
        std::array<char, 32> text{};
        const auto written = std::to_chars(text.begin(), text.end(), std::abs(value), std::chars_format::scientific,
                                           kSignificantDigits - 1);
        if (written.ec != std::errc()) throw std::logic_error("the digits of a double outgrew their buffer");
        Digits = text[0] + std::string(&text[2], kSignificantDigits - 1);  // d.dddddddddddddde±xx
        // The exponent starts at index 17, after the digit, the point, 14 digits and the "e". The
        // zeroed buffer ends the text for stoi. 0.0865 is 8.65e-02, so Point becomes -1; two zeros
        // in front then make it 0.0865 with Point 1.
        Point = std::stoi(&text[kSignificantDigits + 2]) + 1;
        if (Point < 1) {
            Digits.insert(0, 1 - Point, '0');
            Point = 1;
        }
        // Large values need zeros up to the point: 1e20 has Point 21 but only 15 digits.
        if (Point > std::ssize(Digits)) Digits.resize(Point, '0');
    }

    /// To `decimals` places after the point, which a caller may take from an answer: a negative count is refused.
    void Round(int decimals) {
        if (decimals < 0) throw EConvertError("小数位数不能为负：" + QString::number(decimals));
        const int kept = Point + decimals;
        // Looks at the first dropped digit before the resize removes it. 1.005 to two places keeps
        // 3 digits, sees "5" and gives 1.01, although the binary value lies just below 1.005.
        bool carry = kept < std::ssize(Digits) && Digits[kept] >= '5';
        // Also pads with zeros when more places are wanted than there are digits.
        Digits.resize(kept, '0');
        for (int i = kept - 1; carry && i >= 0; --i) {
            carry = Digits[i] == '9';
            Digits[i] = carry ? '0' : static_cast<char>(Digits[i] + 1);
        }
        // A carry out of the first digit adds a place: 9.995 to two places turns 999 into 000,
        // then 1000 with Point 2, which is 10.00.
        if (carry) {
            Digits.insert(0, 1, '1');
            ++Point;
        }
    }

    /// How many digits stand after the point.
    int Decimals() const { return static_cast<int>(std::ssize(Digits)) - Point; }

    // Stops at the point, so the zeros of 1000000 stay.
    void DropTrailingZeros() {
        while (std::ssize(Digits) > Point && Digits.back() == '0') Digits.pop_back();
    }

    std::string Plain(bool negative, bool grouped) const {
        std::string text = Digits;
        if (std::ssize(text) > Point) text.insert(Point, 1, '.');
        // The point goes in first, while Point is still its index, and the commas follow from
        // right to left, so that none shifts a later position. 1234567.5 gets them at 4 and 1:
        // 1,234,567.5.
        for (int at = Point - 3; grouped && at > 0; at -= 3) text.insert(at, 1, ',');
        // A value rounded to zero loses its sign: -0.004 to two places is 0.00.
        if (negative && Digits.find_first_not_of('0') != std::string::npos) text.insert(0, 1, '-');
        return text;
    }

    QString Text(bool negative, bool grouped) const { return QString::fromStdString(Plain(negative, grouped)); }
};

[[noreturn]] void ThrowNoInteger(const QString& text) {
    throw EConvertError("'" + text + "'不是有效的整数");
}

}  // namespace

QString FormatFloat(const QString& format, double value) {
    const qsizetype point = format.indexOf('.');
    TDecimal decimal(value);
    // Each character after the point counts as one decimal: "#,##0.00" has 8 characters with the
    // point at 5, so 8 - 5 - 1 = 2.
    decimal.Round(point < 0 ? 0 : static_cast<int>(format.size() - point - 1));
    return decimal.Text(value < 0, format.contains(','));
}

QString FloatToStr(double value) {
    TDecimal decimal(value);
    decimal.DropTrailingZeros();
    return decimal.Text(value < 0, false);
}

// Requests round every amount and rate: the digits are read back without a detour through a QString. The largest
// doubles round at 15 digits to more than a double holds: those are refused, never sent as another number.
double RoundTo(double value, int decimals) {
    TDecimal decimal(value);
    decimal.Round(std::min(decimals, decimal.Decimals()));  // more places than it has change nothing
    const std::string text = decimal.Plain(value < 0, false);
    double rounded = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rounded);
    if (error != std::errc() || end != text.data() + text.size()) throw EConvertError("数值超出范围");
    return rounded;
}

std::optional<int> TryStrToInt(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<double> TryStrToFloat(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Qt also reads "inf" and "nan" as numbers, so the result must be tested for being finite.
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

int StrToInt(const QString& text) {
    if (const auto value = TryStrToInt(text)) return *value;
    ThrowNoInteger(text);
}

double StrToFloat(const QString& text) {
    if (const auto value = TryStrToFloat(text)) return *value;
    throw EConvertError("'" + text + "'不是有效的数值");
}

QString VarToStr(const QVariant& value) {
    return value.typeId() == QMetaType::Double ? FloatToStr(value.toDouble()) : value.toString();
}

double VarToFloat(const QVariant& value) {
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QChar) return value.toDouble();
    const QString text = value.toString();
    return text.trimmed().isEmpty() ? 0 : StrToFloat(text);
}

qint64 VarToInt64(const QVariant& value) {
    // Integers skip the way through double, which is exact only up to 2^53.
    if (value.typeId() == QMetaType::LongLong) return value.toLongLong();
    if (value.typeId() == QMetaType::Int) return value.toInt();
    const double number = std::round(VarToFloat(value));
    // Must come before the cast, which is undefined for a double outside the range of qint64.
    if (std::abs(number) >= 0x1p63) ThrowNoInteger(VarToStr(value));
    return static_cast<qint64>(number);
}

int VarToInt(const QVariant& value) {
    const qint64 number = VarToInt64(value);
    if (!std::in_range<int>(number)) ThrowNoInteger(VarToStr(value));
    return static_cast<int>(number);
}

}  // namespace vexa
