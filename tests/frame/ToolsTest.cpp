/*
 * Pins down the results of free helper functions for texts, accounts, identity numbers, passwords,
 * label fonts and dictionary captions. Most cases call a function directly and compare its result,
 * with the edge cases beside the ordinary ones. The password test also needs a host folder with a
 * settings file, and the dictionary test a registry that it fills itself.
 */
#include "frame/Dictionaries.h"
#include "frame/FrameTest.h"
#include "frame/Tools.h"
#include "platform/Paths.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;

TEST(Tools, TextsAreCutAndFilled) {
    // Fields are counted from 1. Position 0 and a position past the last field both give an empty
    // text.
    EXPECT_EQ(GetDelimitedField("1|上海", '|', 2), "上海");
    EXPECT_EQ(GetDelimitedField("1|上海", '|', 3), "");
    EXPECT_EQ(GetDelimitedField("1|上海", '|', 0), "");
    // Without the delimiter both halves are empty; neither returns the whole text.
    EXPECT_EQ(StrBeforeChar("上海", '|') + StrAfterChar("上海", '|'), "");
    EXPECT_EQ(StrAfterChar("1|2|3", '|'), "2|3");
    // The blank does not count towards the width of 4: the two digits call for two zeros, which
    // are put before the text as it stands.
    EXPECT_EQ(PadLeftStr(" 12", "0", 4), "00 12");
    // The text ends at the first null character, as a C string does.
    EXPECT_EQ(VarToCStr(QString("ab") + QChar() + "c"), "ab");
    EXPECT_THROW(IntToDate(20260230), EConvertError);
}

TEST(Tools, ShortAccountsAreCompleted) {
    // The letter is part of the width of ten: A, two zeros and the seven digits. An account that
    // already has eight digits stays as it is.
    EXPECT_EQ(FormatAccountCode(0, "1234567", "1", '5'), "A001234567");
    EXPECT_EQ(FormatAccountCode(0, "12345678", "1", '5'), "12345678");
    EXPECT_EQ(FormatAccountCode(0, "12", "2", '5'), "0000000012");
    EXPECT_EQ(FormatAccountCode(0, "12", "D", '5'), "C000000012");
    EXPECT_EQ(FormatAccountCode(0, "12", "H", '5'), "00000012");
    // The blank is dropped and the digits are filled up to nine. With 7 as the first argument, or
    // '1' as the last, the account comes back unfilled.
    EXPECT_EQ(FormatAccountCode(9, " 12", "1", '2'), "000000012");
    EXPECT_EQ(FormatAccountCode(7, "12", "1", '2'), "12");
    EXPECT_EQ(FormatAccountCode(9, "12", "1", '1'), "12");
}

TEST(Tools, AnOldIdNumberGetsItsCenturyAndCheckCharacter) {
    // The century 19 goes in after the first six digits and the check character X at the end. A
    // text that is not all digits comes back unchanged.
    EXPECT_EQ(IdNo15To18("110105491231002"), "11010519491231002X");  // the standard's own example
    EXPECT_EQ(IdNo15To18("11010549123100A"), "11010549123100A");
}

TEST(Tools, APasswordIsEncodedByItsSystemAndTheDefaultIsASetting) {
    EmptyHostFolder();
    TZr08PasswordEdit edit;
    // An empty edit gives the default password, which is itself empty as long as the settings file
    // does not exist.
    EXPECT_EQ(GetPasswordText("1", edit, HostDir()), "");
    WriteHostFile("Data/vuduvir20.ini", "[SUB_PUBLIC]\nDEFAULT_CLIENT_PASSWORD=111222\n");
    EXPECT_EQ(GetPasswordText("1", edit, HostDir()), "111222");

    edit.setText("999a1111111");
    // Each of the first ten digits is raised by its position, keeping the last digit: 9 at
    // position 1 gives 0, 1 at position 5 gives 6. The letter stays but takes up a position, and
    // the eleventh character comes out as it was.
    EXPECT_EQ(GetPasswordText("1", edit, HostDir()), "012a6789011");
    EXPECT_EQ(GetPasswordText(" 10 ", edit, HostDir()), "999a1111111");
}

TEST(Tools, ALabelsFontShrinksWithItsLengthInBytes) {
    for (const auto& [characters, size] : {std::pair{10, 14}, {11, 12}, {14, 11}, {16, 10}, {17, 9}}) {
        QLabel label(' ' + QString(characters, u'万'));
        FitLabelFont(label);
        EXPECT_EQ(label.font().pointSize(), size);
    }
}

TEST(Tools, ItemsAreSortedByNumberNotByText) {
    // Sorted as text, 14 and 182 would come before 7. One key that is not a number makes the whole
    // sort throw.
    EXPECT_THAT(SortItemsByNumericKey({"14|b", "182|c", "7|a"}), ElementsAre("7|a", "14|b", "182|c"));
    EXPECT_THROW(SortItemsByNumericKey({"1|a", "D|b"}), EConvertError);
}

TEST(Dictionaries, ACodeWithoutACaptionStandsForItself) {
    TRegistry registry(
        {.Dictionaries = {{"kind", {{"0", "资金"}, {"1", " "}, {"2", "其他"}}}, {"restriction", {{"Z", "禁止"}}}}},
        nullptr);
    auto* dict = registry.Find<IDictionary>("Dictionary");
    // A blank caption counts as none, so code 1 stands for itself just as the unknown 7 does: 资金,
    // 1 and 7 make 资金17.
    EXPECT_EQ(
        GetDictCaption(dict, "kind", '0') + GetDictCaption(dict, "kind", '1') + GetDictCaptionInt(dict, "kind", 7),
        "资金17");
    // Codes without a caption are dropped if another one has a caption, so AZ gives the caption of
    // Z. If none has one, the codes come back as they are.
    EXPECT_EQ(GetDictCaptions(dict, "restriction", "AZ"), "禁止");
    EXPECT_EQ(GetDictCaptions(dict, "restriction", "AB"), "AB");
    // Two captions at once are given only on request, joined by a comma; otherwise the codes are
    // returned.
    EXPECT_EQ(GetDictCaptions(dict, "kind", "02"), "02");
    EXPECT_EQ(GetDictCaptions(dict, "kind", "02", true), "资金,其他");
    // The empty text comes first, then the substrings from each starting position, the shorter
    // before the longer.
    EXPECT_EQ(AllSubstrings("01"), ",0,01,1");
    EXPECT_THAT(FillDictItems(dict, "kind", "02"), ElementsAre("0|资金", "2|其他"));
    // A blank filter lets all three entries through, including the one whose caption is blank.
    EXPECT_EQ(FillDictItems(dict, "kind", " ").size(), 3);
}

}  // namespace
}  // namespace vexa::test
