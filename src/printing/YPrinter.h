#pragma once

#include <functional>
#include <memory>

#include "platform/PrinterPort.h"
#include "platform/Printers.h"

namespace vexa {

constexpr const char* kDriverMode = "0";
constexpr const char* kPortMode = "1";
constexpr const char* kFileMode = "2";

/// The text of the EAbort with which BeginDoc ends when the operator names no file.
constexpr const char* kOutputCancelled = "用户取消输出！";

/// Prints plain text line by line, through the printer's driver, to the parallel port or into a file.
class TYPrinter {
public:
    enum class TState { Closed, Open, InStep };
    using TEvent = std::function<void(TYPrinter& printer)>;

    TYPrinter() = default;
    ~TYPrinter();
    Q_DISABLE_COPY_MOVE(TYPrinter)

    std::shared_ptr<IPrinters> Printers = SystemPrinters();
    std::shared_ptr<IPrinterPort> Port = ParallelPort();

    // Changed through the setters below.
    TState State = TState::Closed;
    QString PrintMode;
    QString PrinterType = "0";  ///< "0" or "3" EPSON, "1" OKI, "2" OKIBJ
    QString FileName;
    QString FontName;
    int FontSize = 0;

    int LinesPerPage = 40;
    int LineNo = 0;
    int PageNo = 0;

    // Lines that an event writes never end the page.
    TEvent OnBeginDoc;
    TEvent OnNewPage;
    TEvent OnEndPage;
    TEvent OnEndDoc;

    // The port mode.
    bool HighSpeed = false;
    bool InitPrint = true;
    int FeedAmount = 0;  ///< the fine feed at the end of a page
    QByteArray InitCode;
    QByteArray AutoLinkCode;
    QByteArray DoubleSizeCode;
    QByteArray ExtraCode;
    QByteArray CutCode;
    QByteArray PreRowsCode;
    QByteArray PreLeftCode;
    QByteArray FeedPrefix;

    // The driver mode. Sizes are in tenths of a millimetre; 0 keeps the driver's.
    int PaperLength = 0;
    int PaperWidth = 0;
    bool Jiggle = false;  ///< every other document's paper is 2 mm longer

    void SetState(TState state) { State = state; }
    // Both end an open document.
    void SetPrintMode(const QString& mode);
    void SetFileName(const QString& fileName);
    void SetPrinterType(const QString& type);
    void SetFontName(const QString& name);
    void SetFontSize(int size);

    /// In the driver mode without a printer, it tells the operator and stays closed.
    void BeginDoc();
    // A closed printer ignores these four.
    void WriteLine(const QString& line);
    void NewPage();
    void EndPage();
    void EndDoc();
    /// Closes the output without raising any event.
    void Close();

    void SetupPage();
    void SetPaperSize(int length, int width);
    QByteArray BuildFeedCodes() const;

private:
    void LoadControlCodes();
    QString AskOutputFile();
    void RunStep(const std::function<void()>& step);
    void Raise(const TEvent& event);

    std::unique_ptr<ILineOutput> output_;
    bool longerPaper_ = false;
};

/// The module's line printer, from its first use until the module is unloaded.
TYPrinter& GetYPrinter();

}  // namespace vexa
