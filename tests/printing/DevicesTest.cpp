#include <QPrinter>

#include "PrintingTest.h"

namespace vexa::test {
namespace {

std::unique_ptr<QPrinter> PdfPrinter(const QString& fileName) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(fileName);
    return printer;
}

/// The number of pages that the lines take on a voucher of 5 by 10 inches.
qsizetype PagesOf(const QStringList& lines, int fontSize) {
    const QString file = HostDir() + "job.pdf";
    auto job = OpenPrintJob(PdfPrinter(file), {"宋体", fontSize, TPaperSize{.Length = 1270, .Width = 2540}});
    for (const QString& line : lines) job->WriteLine(line);
    job.reset();
    return ReadFile(file).count("/MediaBox [0 0 720.000000 360.000000]");
}

TEST(PrintJob, AFullPageAndAFormFeedBeginANewPage) {
    EXPECT_EQ(PagesOf(QStringList(20, "凭证\t1\t2"), 10), 1);
    EXPECT_EQ(PagesOf(QStringList(20, "凭证"), 20), 2);
    EXPECT_EQ(PagesOf(QStringList(20, ""), 20), 2);
    EXPECT_EQ(PagesOf({QString("凭证").repeated(350)}, 20), 2);
    EXPECT_EQ(PagesOf({"一\f二", "\f三"}, 10), 3);
}

TEST(PrintJob, APrinterThatCannotBeOpenedIsAFailure) {
    EXPECT_THROW(OpenPrintJob(PdfPrinter("/proc/job.pdf"), {}), EFailure);
}

TEST(ParallelPort, IsNotOnlineUntilItsDeviceCanBeOpened) {
    EmptyHostFolder();
    const QString device = HostDir() + "lp0";
    const auto port = ParallelPort(device);
    EXPECT_EQ(port->ReadStatus(), 0x88);
    EXPECT_FALSE(port->Print('a'));

    WriteFile(device, "");
    EXPECT_TRUE(port->Print('b'));
    EXPECT_EQ(ReadFile(device), "b");
}

TEST(ParallelPort, ErrorAndAcknowledgeAreLowOnTheWire) {
    EXPECT_EQ(StatusOfPortLines(0xDF), kPortNotBusy | kPortSelected);
    EXPECT_EQ(StatusOfPortLines(0x77), kPortSelected | kPortOutOfPaper | kPortIoError);
}

}  // namespace
}  // namespace vexa::test
