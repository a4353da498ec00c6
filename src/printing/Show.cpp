/*
 * Shows voucher text in a maximized window and prints it through the shared TYPrinter or saves it
 * to a text file. Printing first sets the mode, font and printer from the settings, then writes
 * the displayed lines as one document. Since the line printer and the selected system printer are
 * shared with other users, PreparePrinter notes the selection and RestorePrinter brings it back;
 * they belong together in that order.
 */
#include "printing/Show.h"

#include <QScopeGuard>

#include <algorithm>

#include "frame/Tools.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "printing/AutoPrt.h"
#include "printing/YPrinter.h"
#include "ui_frmShow.h"

namespace vexa {
namespace {

constexpr int kNestedPrinter = 1;

// An unknown name selects the default printer. Nothing is selected again when the index already
// matches.
void SelectByName(IPrinters& printers, const QString& name) {
    const QStringList names = printers.Names();
    const auto found =
        std::ranges::find_if(names, [&](const QString& n) { return n.compare(name, Qt::CaseInsensitive) == 0; });
    const int index = found == names.end() ? kDefaultPrinter : static_cast<int>(found - names.begin());
    if (index != printers.Index()) printers.Select(index);
}

void PrepareDriver(TYPrinter& printer, const TIniFile& ini, const QString& section) {
    printer.SetFontName(ini.ReadString(kPrinterSection, "FontName", "宋体"));
    printer.SetFontSize(ini.ReadInteger(kPrinterSection, "FontSize", 12));
    int kind = 0;
    if (!IsBlank(section)) {
        // The general size set just above serves as the fallback, so a section without its own
        // FontSize keeps it.
        printer.SetFontSize(ini.ReadInteger(section, "FontSize", printer.FontSize));
        kind = ini.ReadInteger(section, "PrinterType", 0);
    }
    const QString name = ini.ReadString(kPrinterSection, kind == kNestedPrinter ? "PROOFNESTED" : "PROOFGENERAL", {});
    if (!name.isEmpty()) SelectByName(*printer.Printers, name);
}

bool AskToUseDriver() {
    return ShowMessageBox(
               "WindowsNT系列（包括Widnows2000及后续版本）不能使用Dos中断打印方式,\r您要使用Windows驱动模式打印吗？",
               "提示", kButtonsYesNo | kIconQuestion) == mrYes;
}

/// Only the operator's cancelling of the file name stays silent.
void BeginDocument(TYPrinter& printer) {
    printer.SetFileName("C:\\HELLO.TXT");
    try {
        printer.BeginDoc();
    } catch (const EAbort& abort) {
        // Every abort arrives as the same type, so only its text tells a cancelled file prompt
        // from other trouble, which becomes an EFailure with the same message.
        if (qstrcmp(abort.what(), kOutputCancelled) == 0) throw;
        throw EFailure(abort.what());
    }
}

}  // namespace

TfrmShow::TfrmShow() : TModalForm(nullptr), ui_(std::make_unique<Ui::frmShow>()) {
    ui_->setupUi(this);
    setWindowState(Qt::WindowMaximized);
    QFont font = ui_->rtfShow->font();
    font.setStyleHint(QFont::Monospace);
    ui_->rtfShow->setFont(font);
    ui_->btnPrintToFile->OnClick = [this] { btnPrintToFileClick(); };
    ui_->btnPrint->OnClick = [this] { btnPrintClick(); };
    ui_->btnCancel->OnClick = [this] { btnCancelClick(); };
}

TfrmShow::~TfrmShow() = default;

void TfrmShow::SetLines(const QStringList& lines) {
    ui_->rtfShow->setPlainText(lines.join('\n'));
}

QStringList TfrmShow::Lines() const {
    return ui_->rtfShow->document()->isEmpty() ? QStringList() : ui_->rtfShow->DisplayedLines();
}

bool TfrmShow::PreparePrinter(const QString& section) {
    TYPrinter& printer = GetYPrinter();
    // Closing the state first makes the EndDoc within SetPrintMode skip its events, so a document
    // left open is dropped rather than finished.
    printer.SetState(TYPrinter::TState::Closed);
    printer.SetPrintMode(GetAutoPrt().PrnCtrl.PrintMode.left(1));
    if (printer.Printers->Names().isEmpty()) return true;

    // Must come before PrepareDriver, which may select another printer.
    SavedPrinterIndex = printer.Printers->Index();
    if (printer.PrintMode == kDriverMode) PrepareDriver(printer, GetAutoPrt().Ini, section);
    return true;
}

void TfrmShow::RestorePrinter() {
    IPrinters& printers = *GetYPrinter().Printers;
    if (!printers.Names().isEmpty() && printers.Index() != SavedPrinterIndex) printers.Select(SavedPrinterIndex);
}

void TfrmShow::btnPrintClick() {
    TYPrinter& printer = GetYPrinter();
    PreparePrinter(Section);
    // Runs on every way out, including a refused question and an exception. The printer is closed
    // before the selection changes back.
    const auto restore = qScopeGuard([&] {
        printer.Close();
        RestorePrinter();
    });
    if (printer.PrintMode == kPortMode) {
        if (!AskToUseDriver()) return;
        printer.SetPrintMode(kDriverMode);
    }

    // In driver mode without any installed printer, BeginDoc only shows a message and leaves the
    // state closed; the calls below then do nothing.
    BeginDocument(printer);
    printer.NewPage();
    for (const QString& line : Lines()) printer.WriteLine(line);
    // This sets LineNo to 0, by which EndDoc knows that no page is left to end.
    printer.EndPage();
    printer.EndDoc();
}

void TfrmShow::btnPrintToFileClick() {
    const TFileDialog dlgSave{.Filter = "文本文件|*.txt", .DefaultExt = "txt", .FileName = "temp.txt"};
    const QString fileName = AskFileToSave(dlgSave);
    if (!fileName.isEmpty()) WriteTextFile(fileName, Lines());
}

void TfrmShow::btnCancelClick() {
    close();
}

}  // namespace vexa
