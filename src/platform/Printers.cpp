/*
 * Chooses among the system's printers and prints lines of text as a job that flows from page to
 * page. TSystemPrinters remembers a printer by name, resolves it anew at each use and passes a
 * QPrinter with the page setup to OpenPrintJob. TPrintJob begins painting in its constructor;
 * WriteLine then splits at form feeds, expands tabs and draws rows downwards from top_.
 */
#include "platform/Printers.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>

#include "platform/Errors.h"
#include "platform/Gbk.h"

namespace vexa {
namespace {

constexpr double kTenthsInMillimetre = 10;
constexpr int kTabColumns = 8;

QString ExpandTabs(QString text) {
    for (qsizetype tab = text.indexOf('\t'); tab >= 0; tab = text.indexOf('\t', tab)) {
        // Columns are counted in GBK bytes, so a Chinese character fills two. After "ab" a tab
        // becomes 8 - 2 = 6 blanks, and at column 8 it becomes 8. Tabs further left are already
        // expanded and count as blanks.
        text.replace(tab, 1, QString(kTabColumns - GbkLength(text.left(tab)) % kTabColumns, ' '));
    }
    return text;
}

class TPrintJob : public ILineOutput {
public:
    TPrintJob(std::unique_ptr<QPrinter> printer, const TPageSetup& setup) : printer_(std::move(printer)) {
        if (setup.Paper) {
            // Paper is held in tenths of a millimetre: a Width of 2100 is 210 mm. ExactMatch keeps
            // Qt from replacing the size with a similar standard one.
            const QSizeF size = QSizeF(setup.Paper->Width, setup.Paper->Length) / kTenthsInMillimetre;
            if (!printer_->setPageSize(QPageSize(size, QPageSize::Millimeter, {}, QPageSize::ExactMatch))) Fail();
        }
        if (!painter_.begin(printer_.get())) Fail();

        QFont font;
        if (!setup.FontName.isEmpty()) font.setFamily(setup.FontName);
        if (setup.FontSize > 0) font.setPointSize(setup.FontSize);
        font.setStyleHint(QFont::Monospace);  // columns are made with blanks, also where the font is not installed
        painter_.setFont(font);
    }

    void WriteLine(const QString& line) override {
        const QStringList parts = line.split('\f');
        for (const QString& part : parts) {
            if (&part != &parts.front()) NewPage();
            // An empty part before a form feed draws nothing, but an empty last part still takes a
            // row, so an empty line moves the print down.
            if (!part.isEmpty() || &part == &parts.back()) Draw(ExpandTabs(part));
        }
    }

private:
    void Draw(const QString& text) {
        const QFontMetricsF metrics(painter_.font(), printer_.get());
        QTextOption option;
        // Breaks a long line at any character, so the rest goes to the next row instead of past
        // the edge.
        option.setWrapMode(QTextOption::WrapAnywhere);

        QTextLayout layout(text, painter_.font(), printer_.get());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(printer_->width());
        }
        layout.endLayout();

        for (int i = 0; i < layout.lineCount(); ++i) {
            // The test of top_ keeps a row higher than the page from first throwing out a blank
            // one.
            if (top_ > 0 && top_ + metrics.height() > printer_->height()) NewPage();
            const QTextLine row = layout.lineAt(i);
            // Places rows by their baseline, so a row with a taller substitute font stays in line:
            // with top_ 100 and ascents of 20 and 24 it is drawn at 96, baseline 120.
            row.draw(&painter_, {0, top_ + metrics.ascent() - row.ascent()});
            top_ += metrics.height();
        }
    }

    void NewPage() {
        if (!printer_->newPage()) Fail();
        top_ = 0;
    }

    [[noreturn]] void Fail() const { throw EFailure("无法使用打印机" + printer_->printerName()); }

    // Declared before painter_, so that it is destroyed after it: the painter still needs its
    // printer when it ends.
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;  // hands the job over when it is destroyed
    double top_ = 0;
};

class TSystemPrinters : public IPrinters {
public:
    QStringList Names() const override { return QPrinterInfo::availablePrinterNames(); }

    // Gives -1 when no printer is installed.
    int Index() const override { return static_cast<int>(Names().indexOf(Resolve(chosen_))); }

    void Select(int index) override {
        const QString name = Resolve(Names().value(index));
        // Compared before chosen_ changes. Selecting the same printer again keeps its paper;
        // another printer drops it. An index out of range resolves like an unknown name.
        if (name != Resolve(chosen_)) Setup.Paper.reset();
        chosen_ = name;
    }

    TPaperSize DriverPaper() const override {
        // The full sheet, not the printable area: A4 gives a Length of 2970 and a Width of 2100.
        const QSizeF size =
            QPrinter(Current()).pageLayout().fullRect(QPageLayout::Millimeter).size() * kTenthsInMillimetre;
        return {.Length = qRound(size.height()), .Width = qRound(size.width())};
    }

    std::unique_ptr<ILineOutput> OpenJob() override {
        return OpenPrintJob(std::make_unique<QPrinter>(Current(), QPrinter::HighResolution), Setup);
    }

private:
    QPrinterInfo Current() const { return QPrinterInfo::printerInfo(Resolve(chosen_)); }

    /// A name that is not installed stands for the default printer or, where there is none, for the first.
    QString Resolve(const QString& name) const {
        const QStringList names = Names();
        if (names.contains(name)) return name;
        const QString standard = QPrinterInfo::defaultPrinterName();
        return names.contains(standard) ? standard : names.value(0);
    }

    QString chosen_;  // by name, because printers come and go
};

}  // namespace

std::unique_ptr<IPrinters> SystemPrinters() {
    return std::make_unique<TSystemPrinters>();
}

std::unique_ptr<ILineOutput> OpenPrintJob(std::unique_ptr<QPrinter> printer, const TPageSetup& setup) {
    return std::make_unique<TPrintJob>(std::move(printer), setup);
}

}  // namespace vexa
