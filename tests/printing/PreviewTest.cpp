#include "PrintingTest.h"
#include "platform/Gbk.h"
#include "printing/AutoPrt.h"
#include "printing/Show.h"

namespace vexa::test {
namespace {

constexpr const char* kPortQuestion =
    "WindowsNT系列（包括Widnows2000及后续版本）不能使用Dos中断打印方式,\r您要使用Windows驱动模式打印吗？";

class PreviewTest : public PrintingTest {
protected:
    PreviewTest() {
        Connect(GetYPrinter());
        Window.SetLines(Voucher);
        Window.show();
    }
    ~PreviewTest() override { GetYPrinter().OnBeginDoc = nullptr; }

    void Print(const QString& settings) {
        FreeAutoPrt();
        WriteHostFile("Trade/uservouc.ini", "[PRINTER]\n" + settings);
        Controls.Click("btnPrint");
    }

    const QStringList Voucher{"<b>凭证</b>", "", QString("金额 1.00 ").repeated(60)};
    const QByteArray VoucherBytes = ToGbk(Voucher.join("\r\n") + "\r\n");
    TfrmShow Window;
    TControls Controls{&Window};
};

TEST_F(PreviewTest, TheSettingsChooseFontAndPrinterAndTheEarlierPrinterComesBack) {
    const QString both = "PROOFGENERAL=office\nPROOFNESTED=VOUCHER\nFontName=黑体\nFontSize=9\n";
    const struct {
        QString Settings, Section, Printer, FontName;
        int FontSize;
    } cases[] = {
        {"", "", "Laser", "宋体", 12},
        {"PROOFGENERAL=Vouch", "", "Office", "宋体", 12},
        {both + "[BID]\nPrinterType=1\nFontSize=14", " ", "Office", "黑体", 9},
        {both + "[BID]\nPrinterType=1\nFontSize=14", "BID", "Voucher", "黑体", 14},
        {both + "[BID]\nPrinterType=2", "BID", "Office", "黑体", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Settings);
        Printers->Jobs.clear();
        Window.Section = c.Section;
        Print("PRINTMODE=0 driver\n" + c.Settings);
        EXPECT_THAT(Printers->Jobs,
                    testing::ElementsAre(testing::FieldsAre(
                        c.Printer, testing::FieldsAre(c.FontName, c.FontSize, std::nullopt), Voucher, true)));
        EXPECT_EQ(Printers->Current, 0);
    }
}

TEST_F(PreviewTest, AFailedPrintIsReportedClosedAndBringsTheEarlierPrinterBack) {
    Printers->Current = 2;
    Printers->Jammed = true;
    Dialogs.Expect("卡纸");
    Print("PRINTMODE=0\nPROOFGENERAL=Voucher");
    EXPECT_TRUE(Printers->Jobs.at(0).Closed);
    EXPECT_EQ(Printers->Current, 2);

    GetYPrinter().OnBeginDoc = [](TYPrinter&) { throw EAbort("打印机缺纸！"); };
    Dialogs.Expect("打印机缺纸！");
    Print("PRINTMODE=0\nPROOFGENERAL=Voucher");
    EXPECT_EQ(Printers->Current, 2);

    GetYPrinter().OnBeginDoc = nullptr;
    Dialogs.Expect("打印方式7没有打开的输出");
    Print("PRINTMODE=7");
}

TEST_F(PreviewTest, ThePortModeOffersTheDriverInstead) {
    Printers->Current = 1;
    Dialogs.Expect(kPortQuestion, "否");
    Print("PRINTMODE=1\nPROOFGENERAL=Office");
    EXPECT_TRUE(Printers->Jobs.empty());
    EXPECT_EQ(Printers->Current, 1);

    Dialogs.Expect(kPortQuestion, "是");
    Print("PRINTMODE=1");
    EXPECT_EQ(Printers->Jobs.at(0).Lines, Voucher);
    EXPECT_EQ(Port->Printed, "");
}

TEST_F(PreviewTest, WithoutAPrinterOnlyTheFileModePrints) {
    Printers->Installed.clear();
    Dialogs.Expect("没有安装打印机驱动程序!");
    Print("PRINTMODE=0");
    EXPECT_TRUE(Printers->Jobs.empty());

    Dialogs.Expect("输出到文件:", "取消");
    Print("");
    ExpectFileName("输出到文件:", "C:\\HELLO.TXT", File);
    Print("");
    EXPECT_EQ(ReadFile(File), VoucherBytes);
}

TEST_F(PreviewTest, TheVoucherIsSavedLineByLine) {
    Dialogs.ExpectFile("");
    Controls.Click("btnPrintToFile");
    Dialogs.ExpectFile(File.chopped(4));
    Controls.Click("btnPrintToFile");
    EXPECT_EQ(ReadFile(File), VoucherBytes);

    Window.SetLines({});
    Dialogs.ExpectFile(HostDir() + "empty.txt");
    Controls.Click("btnPrintToFile");
    EXPECT_EQ(ReadFile(HostDir() + "empty.txt"), "");
}

TEST_F(PreviewTest, OpensMaximisedAndClosesOnCancelOrEscape) {
    EXPECT_TRUE(Window.isMaximized());
    Controls.Click("btnCancel");
    EXPECT_FALSE(Window.isVisible());
    Window.show();
    Controls.Press(Qt::Key_Escape);
    EXPECT_FALSE(Window.isVisible());
}

}  // namespace
}  // namespace vexa::test
