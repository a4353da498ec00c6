/*
 * Prints text line by line to a file, a driver job or directly to the printer port, depending on
 * PrintMode. BeginDoc opens the output, WriteLine breaks pages as they fill, and EndDoc raises the
 * closing events and releases everything. The state ties these together: while Closed, writing and
 * page calls do nothing, and during a step, when the events run, WriteLine makes no page breaks.
 * Changing the mode or the file name ends the current document first.
 */
#include "printing/YPrinter.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Gbk.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "printing/ControlCodes.h"
#include "printing/Lpt.h"

namespace vexa {
namespace {

constexpr int kSmallestPaper = 500;
constexpr int kJiggleLength = 20;
constexpr int kLongestFeed = 255;
constexpr QStringView kTitlePrefix = u"\x1B\x40\x1B\x0E";  // reset and double size, which only the port understands

std::optional<TPrinterFamily> FamilyOf(const QString& type) {
    if (type == "1") return TPrinterFamily::Oki;
    if (type == "2") return TPrinterFamily::OkiBj;
    if (type.startsWith('0') || type.startsWith('3')) return TPrinterFamily::Epson;
    return std::nullopt;
}

// The file itself need not exist. A path without a slash has an empty folder and is refused.
bool IsFileInFolder(const QString& path) {
    const QString folder = path.left(path.lastIndexOf('/') + 1);
    return QFileInfo(folder).isDir() && !QFileInfo(path).isDir();
}

}  // namespace

TYPrinter::~TYPrinter() {
    try {
        EndDoc();
    } catch (const std::exception&) {  // there is nobody left to tell
    }
}

void TYPrinter::SetPrintMode(const QString& mode) {
    // An open document has to end in the mode it began with, so this comes before the assignment.
    EndDoc();
    PrintMode = mode;
}

void TYPrinter::SetFileName(const QString& fileName) {
    EndDoc();
    FileName = fileName;
}

void TYPrinter::SetPrinterType(const QString& type) {
    if (type == PrinterType) return;
    PrinterType = type;
    LoadControlCodes();
}

void TYPrinter::SetFontName(const QString& name) {
    Printers->Setup.FontName = FontName = name;
}

void TYPrinter::SetFontSize(int size) {
    Printers->Setup.FontSize = FontSize = size;
}

void TYPrinter::LoadControlCodes() {
    const auto family = FamilyOf(PrinterType);
    // Outside the port mode, or with an unknown type, the codes already set stay untouched.
    if (PrintMode != kPortMode || !family) return;
    const TControlCodes codes = BuiltInCodes(*family, InitPrint, HighSpeed);
    InitCode = codes.Init;
    AutoLinkCode = codes.AutoLink;
    DoubleSizeCode = codes.DoubleSize;
    ExtraCode = codes.ExtraCode;
    CutCode = codes.Cut;
    PreRowsCode = codes.PreRows;
    PreLeftCode = codes.PreLeft;
    FeedPrefix = codes.EndPage;
}

void TYPrinter::BeginDoc() {
    EndDoc();
    // Loaded again for each document, because the mode or the options may have changed since the
    // type was set.
    LoadControlCodes();

    if (PrintMode == kFileMode) {
        output_ = CreateTextFile(AskOutputFile());
    } else if (PrintMode == kDriverMode) {
        if (Printers->Names().isEmpty()) {
            ShowMessageBox("没有安装打印机驱动程序!", "错误", kIconError);
            // The state is still Closed here, which turns the rest of the caller's document into
            // calls without effect.
            return;
        }
        // The paper size goes into Printers->Setup, so it has to be set before the job opens.
        SetupPage();
        output_ = Printers->OpenJob();
    } else if (InitPrint) {
        const auto release = qScopeGuard([this] { Port->Release(); });  // also when the operator gives up
        SetupPage();
    }

    LineNo = 1;
    PageNo = 1;
    State = TState::Open;
    RunStep([this] {
        Raise(OnBeginDoc);
        Raise(OnNewPage);
    });
}

// Asks until the answer lies in an existing folder and is not a folder itself. FileName keeps a
// rejected answer, so the next prompt offers it for correction. Cancelling throws
// kOutputCancelled, a text that TfrmShow compares.
QString TYPrinter::AskOutputFile() {
    for (QString prompt = "输出到文件:";; prompt = "文件名错误，请重新输入:") {
        const std::optional<QString> answer = AskText(prompt, FileName);
        if (!answer) throw EAbort(kOutputCancelled);
        FileName = *answer;
        if (QString path = NativePath(FileName); IsFileInFolder(path)) return path;
    }
}

void TYPrinter::WriteLine(const QString& line) {
    if (State == TState::Closed) return;
    // Lines that an event handler writes come while the state is InStep and skip this block;
    // otherwise a header or footer could start another page break from within one.
    if (State == TState::Open) {
        // EndPage sets LineNo to 0, so the next test starts the new page. After an explicit
        // EndPage, too, the new page waits for a line to put on it.
        if (LineNo >= LinesPerPage) EndPage();
        if (LineNo <= 0) NewPage();
    }

    if (PrintMode == kPortMode) {
        LptPrintLine(*Port, ToGbk(line));
    } else if (output_) {
        output_->WriteLine(line.startsWith(kTitlePrefix) ? line.mid(kTitlePrefix.size()) : line);
    } else {
        throw EFailure("打印方式" + PrintMode + "没有打开的输出");
    }
    ++LineNo;
}

void TYPrinter::NewPage() {
    RunStep([this] {
        ++PageNo;
        Raise(OnNewPage);
    });
}

void TYPrinter::EndPage() {
    RunStep([this] {
        if (PrintMode == kPortMode) {
            // In port mode the paper feed takes the place of OnEndPage, which is not raised here.
            LptPrintStr(*Port, BuildFeedCodes() + '\r');
        } else {
            Raise(OnEndPage);
        }
        LineNo = 0;
    });
}

void TYPrinter::EndDoc() {
    // Closes the output even if a handler throws, and also when no document is open.
    const auto close = qScopeGuard([this] { Close(); });
    RunStep([this] {
        // In driver mode an OnEndDoc handler takes over the last page as well, so OnEndPage is not
        // raised before it.
        const bool leftToEndDoc = OnEndDoc && PrintMode == kDriverMode;
        if (LineNo > 0 && !leftToEndDoc) Raise(OnEndPage);
        Raise(OnEndDoc);
    });
}

void TYPrinter::Close() {
    output_.reset();
    Port->Release();
    State = TState::Closed;
}

void TYPrinter::RunStep(const std::function<void()>& step) {
    if (State == TState::Closed) return;
    const auto leave = qScopeGuard([this, before = State] {
        // A step may close the document, and it must then stay closed. In a nested step, the state
        // put back is InStep itself, so only the outermost step returns to Open.
        if (State == TState::InStep) State = before;
    });
    State = TState::InStep;
    step();
}

void TYPrinter::Raise(const TEvent& event) {
    if (event) event(*this);
}

void TYPrinter::SetupPage() {
    if (PrintMode == kPortMode) {
        LptPrintLine(*Port, InitCode);
    } else {
        SetPaperSize(PaperLength, PaperWidth);
    }
}

// A zero keeps the current measure, and anything below 500 is raised to 500. With Jiggle,
// successive calls switch the extra length on and off: a length of 2800 alternates between 2820
// and 2800.
void TYPrinter::SetPaperSize(int length, int width) {
    if (length <= 0 && width <= 0) return;
    const TPaperSize current = Printers->Setup.Paper ? *Printers->Setup.Paper : Printers->DriverPaper();
    longerPaper_ = !longerPaper_;
    const int extra = Jiggle && longerPaper_ ? kJiggleLength : 0;
    Printers->Setup.Paper = {.Length = std::max(length == 0 ? current.Length : length, kSmallestPaper) + extra,
                             .Width = std::max(width == 0 ? current.Width : width, kSmallestPaper)};
}

QByteArray TYPrinter::BuildFeedCodes() const {
    const auto feed = [this](int amount) { return FeedPrefix + static_cast<char>(amount); };
    if (FeedAmount <= 0) return {};
    if (FeedAmount <= kLongestFeed) return feed(FeedAmount);
    // The amount travels in one byte, so a long feed is split: 600 becomes two feeds of 255 and
    // one of 90.
    return feed(kLongestFeed).repeated(FeedAmount / kLongestFeed) + feed(FeedAmount % kLongestFeed);
}

TYPrinter& GetYPrinter() {
    // One printer serves all callers; its destructor ends a document still open when the program
    // exits.
    static TYPrinter printer;
    return printer;
}

}  // namespace vexa
