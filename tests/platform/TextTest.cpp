/*
 * Pins down how texts and numbers convert: GBK in both directions, decimal rounding and
 * formatting, and strict or lenient parsing. Most tests are tables of inputs with exact results.
 * Comparisons of doubles are exact on purpose, since a result must be the double nearest to the
 * decimal value and not merely close to it.
 */
#include <cfloat>
#include <climits>
#include <cmath>

#include "platform/Errors.h"
#include "platform/Gbk.h"
#include "platform/Numbers.h"
#include "support/Testing.h"

namespace vexa {
namespace {

TEST(Gbk, ConvertsBothWaysAndMarksWhatItCannot) {
    EXPECT_EQ(ToGbk("A申请"), "A\xC9\xEA\xC7\xEB");
    EXPECT_EQ(FromGbk("A\xC9\xEA\xC7\xEB"), "A申请");
    // A character outside GBK gives a single question mark, although it takes two UTF-16 units.
    // Below, a lead byte without its second byte gives one too.
    EXPECT_EQ(ToGbk("申😀1"), "\xC9\xEA?1");
    EXPECT_EQ(FromGbk("1\xC9"), "1?");
}

TEST(Gbk, ACutNeverSplitsACharacter) {
    EXPECT_EQ(CutToGbkLength("A申请", 5), "A申请");
    // The text takes 1 + 2 + 2 bytes, so a limit of 4 falls inside the last character and only 3
    // bytes remain.
    EXPECT_EQ(CutToGbkLength("A申请", 4), "A申");
    EXPECT_EQ(CutToGbkLength("A申请", 2), "A");
    EXPECT_EQ(CutToGbkLength("ABC", 2), "AB");
}

TEST(Numbers, FormatFloatRoundsTheDecimalValueAwayFromZero) {
    const struct {
        const char* Format;
        double Value;
        const char* Text;
    } cases[] = {
        {"0.00", 1.005, "1.01"},
        {"0.00", -2.675, "-2.68"},
        {"0", 2.5, "3"},
        {"0.00", 999.995, "1000.00"},
        {"0.00", -0.001, "0.00"},
        {"0.0000", 0.00005, "0.0001"},
        {"0.0000", 0, "0.0000"},
        {"#,##0", 1234567, "1,234,567"},
        {"###,###,##0.00", -123456.5, "-123,456.50"},
        {"0", 1e17, "100000000000000000"},
    };
    // The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
    // 1.00. A negative value that rounds to zero loses its sign.
    for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.Format, c.Value), c.Text);
    EXPECT_EQ(RoundTo(0.123456785, 8), 0.12345679);
    EXPECT_EQ(RoundTo(-2.675, 2), -2.68);
    EXPECT_EQ(RoundTo(999.995, 2), 1000);
    EXPECT_EQ(RoundTo(1000000.005, 2), 1000000.01);
    EXPECT_EQ(RoundTo(1e17, 0), 1e17);
}

// At 15 digits the largest doubles round to more than a double holds.
TEST(Numbers, WhatCannotBeRoundedIsRefusedNeverTurnedIntoAnotherNumber) {
    const double belowMax = std::nextafter(DBL_MAX, 0.0);
    const struct {
        double Value;
        int Decimals;
    } refused[] = {
        {DBL_MAX, 2}, {-DBL_MAX, 8}, {belowMax, 0}, {-belowMax, 3}, {1e-5, -3}, {0, -1}, {1.5, INT_MIN},
    };
    for (const auto& c : refused)
        EXPECT_THROW(RoundTo(c.Value, c.Decimals), EConvertError) << c.Value << " " << c.Decimals;
    // Large values that still fit after rounding pass unchanged, as does a value with far more
    // decimals allowed than it has.
    EXPECT_EQ(RoundTo(1e308, 2), 1e308);
    EXPECT_EQ(RoundTo(-0.125, INT_MAX), -0.125);
}

TEST(Numbers, TheShortestTextHasNoExponentAndNoNoise) {
    EXPECT_EQ(FloatToStr(1e6), "1000000");
    EXPECT_EQ(FloatToStr(0.1 + 0.2), "0.3");
    EXPECT_EQ(FloatToStr(-1e-7), "-0.0000001");
    EXPECT_EQ(FloatToStr(0), "0");
}

TEST(Numbers, TextsThatAreNoNumberAreRefused) {
    for (const char* text : {"", "abc", "1,000", "nan", "inf", "1.2.3"}) {
        EXPECT_THROW(StrToFloat(text), EConvertError) << text;
    }
    // 2147483648 is one more than the largest int.
    for (const char* text : {"", "1.5", "2147483648"}) EXPECT_THROW(StrToInt(text), EConvertError) << text;
}

TEST(Numbers, ValuesConvertWhetherTextOrNumber) {
    EXPECT_EQ(VarToInt("14"), 14);
    // A blank counts as zero here, whereas StrToInt refuses an empty text; fractions round, so
    // 99.60 gives 100.
    EXPECT_EQ(VarToInt(" "), 0);
    EXPECT_EQ(VarToInt(QChar('7')), 7);
    EXPECT_EQ(VarToInt("99.60"), 100);
    EXPECT_EQ(VarToStr(10000001.0), "10000001");
    EXPECT_THROW(VarToInt(3e9), EConvertError);
    EXPECT_THROW(VarToFloat("x"), EConvertError);
}

}  // namespace
}  // namespace vexa
