#include "PrintingTest.h"
#include "platform/Gbk.h"
#include "printing/Lpt.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using TState = TYPrinter::TState;

constexpr const char* kTitle = "\x1B\x40\x1B\x0E凭证";

class YPrinterTest : public PrintingTest {
protected:
    YPrinterTest() { Connect(Printer); }

    void Begin(const QString& mode) {
        Printer.SetPrintMode(mode);
        if (mode == kFileMode) ExpectFileName("输出到文件:", Printer.FileName, File);
        Printer.BeginDoc();
    }

    static TYPrinter::TEvent Writes(const QString& text) {
        return [text](TYPrinter& printer) { printer.WriteLine(text + QString::number(printer.PageNo)); };
    }

    TYPrinter Printer;
};

TEST_F(YPrinterTest, TheFirstPageHoldsOneLineLessThanTheOthers) {
    std::vector<int> pages;
    Printer.OnNewPage = [&](TYPrinter&) { pages.push_back(0); };
    Begin(kDriverMode);
    for (int line = 0; line < 80; ++line) {
        Printer.WriteLine("x");
        ++pages.back();
    }
    EXPECT_THAT(pages, ElementsAre(39, 40, 1));
    EXPECT_EQ(Printer.PageNo, 3);
}

TEST_F(YPrinterTest, EventsFrameThePagesAndTheirLinesEndNoPage) {
    Printer.LinesPerPage = 4;
    Printer.OnBeginDoc = Writes("begin");
    Printer.OnNewPage = Writes("head");
    Printer.OnEndPage = Writes("foot");
    Printer.OnEndDoc = Writes("end");
    for (const char* mode : {kFileMode, kDriverMode, kPortMode}) {
        Begin(mode);
        for (const char* line : {"a", "b", "c", "d"}) Printer.WriteLine(line);
        Printer.EndDoc();
        Printer.WriteLine("too late");
    }
    EXPECT_EQ(ReadFile(File).replace("\r\n", " "), "begin1 head1 a foot1 head2 b c d foot2 end2 ");
    EXPECT_EQ(Printers->Jobs.at(0).Lines.join(' '), "begin1 head1 a foot1 head2 b c d end2");
    EXPECT_EQ(Port->Printed.replace("\r\n", " "), Hex("1B 40 1C 26") + " begin1 head1 a \rhead2 b c d foot2 end2 ");
}

TEST_F(YPrinterTest, TheFileModeAsksUntilTheNameIsAFileInAFolder) {
    WriteFile(File, "an earlier and longer voucher");
    Printer.SetPrintMode(kFileMode);
    QString prompt = "输出到文件:";
    QString proposal;
    for (const QString& answer :
         {QString("bare.txt"), HostDir() + "missing/a.txt", HostDir().chopped(1), QString(File).replace('/', '\\')}) {
        ExpectFileName(std::exchange(prompt, "文件名错误，请重新输入:"), std::exchange(proposal, answer), answer);
    }
    Printer.BeginDoc();
    Printer.WriteLine(kTitle);
    Printer.WriteLine("\x1B@金额");
    EXPECT_EQ(ReadFile(File), ToGbk("凭证\r\n\x1B@金额\r\n"));
    EXPECT_EQ(Printer.InitCode, "");
}

TEST_F(YPrinterTest, TheDriverGetsTheTitleWithoutThePortsCodes) {
    Printer.SetPrinterType("1");
    Begin(kDriverMode);
    Printer.WriteLine(kTitle);
    Printer.WriteLine("\x1B@金额");
    EXPECT_THAT(Printers->Jobs.at(0).Lines, ElementsAre("凭证", "\x1B@金额"));
    EXPECT_EQ(Printer.InitCode, "");
}

TEST_F(YPrinterTest, ACancelledOrUnwritableFileIsNoSuccess) {
    Printer.SetPrintMode(kFileMode);
    Dialogs.Expect("输出到文件:", "取消");
    EXPECT_THAT([&] { Printer.BeginDoc(); }, ThrowsMessage<EAbort>(StrEq("用户取消输出！")));
    ExpectFileName("输出到文件:", "", "/proc/voucher.txt");
    EXPECT_THROW(Printer.BeginDoc(), EFailure);
    EXPECT_EQ(Printer.State, TState::Closed);

    ExpectFileName("输出到文件:", "/proc/voucher.txt", "/dev/full");
    Printer.BeginDoc();
    EXPECT_THROW(Printer.WriteLine("x"), EFailure);
}

TEST_F(YPrinterTest, AnOpenDocumentIsEndedByAnotherDocumentModeOrFileAndByDestruction) {
    int ended = 0;
    {
        TYPrinter printer;
        Connect(printer);
        printer.OnEndDoc = [&](TYPrinter&) {
            if (++ended == 4) throw EFailure("ignored");
        };
        printer.SetPrintMode(kDriverMode);
        printer.BeginDoc();
        printer.BeginDoc();
        printer.SetFileName("a");
        EXPECT_EQ(ended, 2);
        printer.BeginDoc();
        printer.SetPrintMode(kDriverMode);
        EXPECT_EQ(ended, 3);
        printer.BeginDoc();
    }
    EXPECT_EQ(ended, 4);
    EXPECT_THAT(Printers->Jobs, testing::Each(testing::Field(&TFakePrinters::TJob::Closed, true)));
}

TEST_F(YPrinterTest, ThePaperHasAtLeastFiveCentimetresAndJiggles) {
    const auto paper = [&](int length, int width) {
        Printer.PaperLength = length;
        Printer.PaperWidth = width;
        Begin(kDriverMode);
        return Printers->Jobs.back().Setup.Paper;
    };
    EXPECT_EQ(paper(0, 0), std::nullopt);
    Printer.Jiggle = true;
    EXPECT_EQ(paper(400, 0), TPaperSize(520, 2100));
    EXPECT_EQ(paper(400, 0), TPaperSize(500, 2100));
    Printer.Jiggle = false;
    EXPECT_EQ(paper(700, 300), TPaperSize(700, 500));
    EXPECT_EQ(paper(0, 1500), TPaperSize(700, 1500));
}

TEST_F(YPrinterTest, ThePortGetsTheInitialisationEveryByteAndTheFeed) {
    Printer.SetPrinterType("1");
    Printer.HighSpeed = true;
    Printer.FeedAmount = 3;
    Begin(kPortMode);
    Printer.WriteLine(kTitle);
    Printer.EndPage();
    Printer.EndDoc();
    EXPECT_EQ(Port->Printed, Hex("1B 24 40 1B 6B 1B 35 1B 44 0D 0A  1B 40 1B 0E C6 BE D6 A4 0D 0A  0C 1B 25 35 03 0D"));
    EXPECT_FALSE(Port->Held);

    Port->Printed.clear();
    Printer.InitPrint = false;
    Begin(kPortMode);
    EXPECT_EQ(Port->Printed, "");
}

TEST_F(YPrinterTest, OnlyANewAndKnownTypeLoadsItsSequences) {
    Printer.SetPrintMode(kPortMode);
    for (const auto& [type, prefix] :
         {std::pair("0", ""), {"2", "1B 25 35"}, {"11", "1B 25 35"}, {"3x", "1B 4A"}, {"1", "0C 1B 25 35"}}) {
        Printer.SetPrinterType(type);
        EXPECT_EQ(Printer.FeedPrefix, Hex(prefix)) << type;
    }
}

TEST_F(YPrinterTest, ALongFeedIsSentInSteps) {
    Printer.FeedPrefix = Hex("1B 4A");
    for (const auto& [amount, codes] :
         {std::pair(0, ""), {-1, ""}, {255, "1B4AFF"}, {300, "1B4AFF 1B4A2D"}, {510, "1B4AFF 1B4AFF 1B4A00"}}) {
        Printer.FeedAmount = amount;
        EXPECT_EQ(Printer.BuildFeedCodes(), Hex(codes)) << amount;
    }
}

using LptTest = PrintingTest;

TEST_F(LptTest, APrinterThatIsNotReadyForASecondIsReported) {
    const std::pair<int, const char*> cases[] = {
        {0xB9, "打印机超时！（B9）"},     {0xB8, "打印机缺纸！（B8）"}, {0xB0, "打印机没有联机！（B0）"},
        {0x08, "打印机没有联机！（08）"}, {0x50, "打印机超时！（50）"},  // busy and acknowledging for ever
    };
    for (const auto& [status, text] : cases) {
        Port->Statuses = {status};
        Port->Readings = 0;
        Dialogs.Expect(text + QString("\r\n继续重试？"), "否");
        EXPECT_THAT([&] { LptPrintChar(*Port, 'a'); }, ThrowsMessage<EAbort>(StrEq(text)));
        EXPECT_EQ(Port->Readings, 10);
    }
    EXPECT_EQ(Port->Printed, "");
}

TEST_F(LptTest, PassingTroubleAsksNothing) {
    for (const int ready : {0x90, 0x10, 0xD0, 0xA0}) {
        Port->Statuses = {0x50, 0xB8, 0x01, ready};
        EXPECT_TRUE(CheckLptStatus(*Port)) << ready;
        EXPECT_THAT(Port->Statuses, ElementsAre(ready));
    }
}

TEST_F(LptTest, TryingAgainNeitherLosesNorRepeatsAByte) {
    Port->Statuses = {0xB8};
    Port->TakesBytes = false;
    Dialogs.Expect("打印机缺纸！", [&](const TControls& box) {
        Port->Statuses = {TFakePort::kReady};
        TDialogs::PressButton(box.Root(), "是");
    });
    Dialogs.Expect("打印机超时！（91）", [&](const TControls& box) {
        Port->TakesBytes = true;
        TDialogs::PressButton(box.Root(), "是");
    });
    LptPrintLine(*Port, "ab");
    EXPECT_EQ(Port->Printed, "ab\r\n");
}

}  // namespace
}  // namespace vexa::test
