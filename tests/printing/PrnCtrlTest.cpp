#include "PrintingTest.h"
#include "printing/AutoPrt.h"

namespace vexa::test {
namespace {

TPrnCtrl WithSettings(const QString& settings) {
    WriteHostFile("Trade/uservouc.ini", "[VOUCHER]\nPRINTTYPE=OKI\n[PRINTER]\n" + settings);
    return TPrnCtrl("VOUCHER");
}

QString Joined(const QByteArrayList& codes) {
    QStringList texts;
    for (const QByteArray& code : codes) texts << code.toHex().toUpper();
    return texts.join('|');
}

TEST(PrnCtrl, EachFamilyHasItsSequences) {
    // Init|AutoLink|DoubleSize|ExtraCode|Cut|PreRows|PreLeft|EndPage
    const std::pair<const char*, const char*> cases[] = {
        {"", "1B401C26||1B0E|||1B43|1B6C|1B4A"},
        {"PRINTTYPE=epson\nINITPRINT=0\nHIGHSPEED=0", "1C26|1C7601|1B0E|||1B43|1B6C|1B4A"},
        {"PRINTTYPE=OKI", "1B24401B6B1B351B44||1B55|1B52||1B46|1B28|0C1B2535"},
        {"PRINTTYPE=OKI\nHIGHSPEED=0", "1B24401B6B1B35||1B55|1B52||1B46|1B28|0C1B2535"},
        {"PRINTTYPE=OKIBJ", "1B2538D21B2538FF1B44||||1B2535FF1B2535D2|1B46|1B28|1B2535"},
        {"PRINTTYPE=OKIBJ\nHIGHSPEED=0", "1B2538D21B2538FF||||1B2535FF1B2535D2|1B46|1B28|1B2535"},
        {"PRINTTYPE=Other", "1B40||1B0E||5E74|1B43|1B6C|0D0A"},
        {"PRINTTYPE=Other\nHIGHSPEED=0", "1B40|1C7601|1B0E||5E74|1B43|1B6C|0D0A"},
        {"PRINTTYPE=Other\nHIGHSPEED=0\n[Other]\nInit=1;0\nAutoLink=2\nDoubleSize=3\nCut=4\nprerows=5\npreleft=6\n"
         "EndPage=7",
         "0100|02|03||04|05|06|07"},
    };
    for (const auto& [settings, expected] : cases) {
        const TPrnCtrl c = WithSettings(settings);
        EXPECT_EQ(Joined({c.Init, c.AutoLink, c.DoubleSize, c.ExtraCode, c.Cut, c.PreRows, c.PreLeft, c.EndPage}),
                  expected)
            << settings;
    }
}

TEST(PrnCtrl, ThePageCommandsFollowTheVouchersSize) {
    // PageLengthCode|LeftMarginCode|EndPageCode
    const std::pair<const char*, const char*> cases[] = {
        {"", "1B4310|1B6C07|1B4A10"},
        {"PRINTTYPE=OKI", "1B460106|1B281306|0C1B25350B"},
        {"PRINTTYPE=OKIBJ", "1B460106|1B281306|1B25350B"},
        {"PRINTTYPE=Other", "1B4310|1B6C07|0D0A10"},
        {"SINGLE=1", "1B4310|1B6C07|0C"},
        {"SINGLE=1\nPRINTTYPE=OKI", "|1B281306|0C"},
        {"Width=9.5", "1B4310||1B4A10"},
        {"Width=9\nPRINTTYPE=OKI", "1B460106||0C1B25350B"},
        {"Width=50.8\nHeight=12.7", "1B431E|1B6C36|1B4A00"},  // 54.5 columns, and exactly 30 lines
        {"Width=abc\nHeight=20", "1B4310|1B6C07|1B4A10"},
        {"Width=20\nHeight=", "1B4310|1B6C07|1B4A10"},
    };
    for (const auto& [settings, expected] : cases) {
        const TPrnCtrl c = WithSettings(settings);
        EXPECT_EQ(Joined({c.PageLengthCode, c.LeftMarginCode, c.EndPageCode}), expected) << settings;
    }
}

TEST(PrnCtrl, CustomSequencesAreCutToTheirCapacity) {
    QString settings = "PRINTTYPE=Long\nHIGHSPEED=0\n[LONG]\n";
    for (const char* key : {"Init", "AutoLink", "DoubleSize", "Cut", "prerows", "preleft", "EndPage"}) {
        settings += key + ("=" + QString("1;").repeated(45)) + '\n';
    }
    const TPrnCtrl c = WithSettings(settings);
    EXPECT_THAT((std::vector{c.Init.size(), c.AutoLink.size(), c.DoubleSize.size(), c.Cut.size(), c.PreRows.size(),
                             c.PreLeft.size(), c.EndPage.size()}),
                testing::ElementsAre(20, 10, 10, 30, 8, 8, 8));
}

TEST(PrnCtrl, ACodeListEndsAtAnEmptyItemOrAfterForty) {
    EXPECT_EQ(DecodeCharCodes("27;;64"), Hex("1B"));
    EXPECT_EQ(DecodeCharCodes("x;283;-1"), Hex("00 1B FF"));
    EXPECT_EQ(DecodeCharCodes(QString("7;").repeated(41)), QByteArray(40, 7));
}

TEST(PrnCtrl, TheTypeCodeMindsTheCaseOfTheName) {
    for (const auto& [name, code] : {std::pair("EPSON", "3"), {"OKIBJ", "2"}, {"OKI", "1"}, {"epson", "0"}}) {
        EXPECT_EQ(WithSettings(QString("PRINTTYPE=") + name).PrinterTypeCode, code) << name;
    }
}

TEST(AutoPrt, ReadsTheSettingsOrTheirDefaults) {
    const auto settings = [](const TAutoPrt& print) {
        const TPrnCtrl& c = print.PrnCtrl;
        return std::tuple(c.PrintMode, c.FontName, c.FontSize, c.PageLength, c.PageWidth, c.TinyFormFeed,
                          c.AutoToNextPage, c.Jiggle, print.FastReportPrint, print.InitSeq, print.EndPageSeq);
    };
    EmptyHostFolder();
    EXPECT_THAT(settings({}),
                testing::FieldsAre("2", "", 0, 0, 0, 0, 0, true, QChar('0'), Hex("1B 40 1C 26"), Hex("1B 4A 10")));

    WithSettings(
        "PRINTMODE=0\nFONTNAME=黑体\nFONTSIZE=1\nPAGELENGTH=2\nPAGEWIDTH=3\nTINYFORMFEED=4\nAutoToNextPage=5\n"
        "JIGGLE=0\nINITPRINT=0\nSINGLE=1");
    WriteHostFile("Trade/Data/vuduvir20.ini", "[SUB_PUBLIC]\nFASTREPORT_PRINT=12");
    EXPECT_THAT(settings({}),
                testing::FieldsAre("0", "黑体", 1, 2, 3, 4, 5, false, QChar('1'), Hex("1C 26"), Hex("0C")));
}

}  // namespace
}  // namespace vexa::test
