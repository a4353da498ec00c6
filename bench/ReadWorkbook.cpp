// Usage: read_workbook FILE
// Reads every cell of the first worksheet as text. Prints the seconds that took, then the rows, each up to its last
// value and tab-separated, with a backslash, tab, CR and LF inside a cell written as \\, \t, \r and \n. A workbook that
// is refused, or a cell that does not convert, ends it with the error's text on standard error and status 1, before
// any row is printed.

#include <QElapsedTimer>
#include <QStringList>

#include <exception>
#include <iostream>
#include <optional>

#include "platform/workbook/Workbook.h"

namespace {

QString Escaped(QString text) {
    return text.replace('\\', "\\\\").replace('\t', "\\t").replace('\r', "\\r").replace('\n', "\\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;

    // Every text is taken once before anything is printed, so that the time counts them and a cell that does not
    // convert leaves no rows behind; they are taken again row by row as they are printed, so that none are held.
    QElapsedTimer timer;
    timer.start();
    std::optional<vexa::TWorksheet> sheet;
    try {
        sheet = vexa::ReadFirstWorksheet(QString::fromLocal8Bit(argv[1]));
        for (int row = 1; row <= sheet->RowCount(); ++row) {
            for (int column = 1; column <= sheet->ColumnCount(row); ++column) sheet->Text(row, column);
        }
    } catch (const std::exception& error) {  // a refused workbook, a cell that does not convert
        std::cerr << error.what() << '\n';
        return 1;
    }
    std::cout << static_cast<double>(timer.nsecsElapsed()) / 1e9 << '\n';

    for (int row = 1; row <= sheet->RowCount(); ++row) {
        QStringList texts;
        for (int column = 1; column <= sheet->ColumnCount(row); ++column) texts += Escaped(sheet->Text(row, column));
        std::cout << texts.join('\t').toStdString() << '\n';
    }
}
