// Usage: read_workbook FILE
// Reads every cell of the first worksheet as text. Prints the seconds that took, then the rows, tab-separated, with
// a backslash, tab, CR and LF inside a cell written as \\, \t, \r and \n. A workbook that is refused, or a cell that
// does not convert, ends it with the error's text on standard error and status 1.

#include <QElapsedTimer>
#include <QStringList>

#include <exception>
#include <iostream>
#include <vector>

#include "platform/workbook/Workbook.h"

namespace {

QString Escaped(QString text) {
    return text.replace('\\', "\\\\").replace('\t', "\\t").replace('\r', "\\r").replace('\n', "\\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;

    QElapsedTimer timer;
    timer.start();
    std::vector<QStringList> rows;
    try {
        const vexa::TWorksheet sheet = vexa::ReadFirstWorksheet(QString::fromLocal8Bit(argv[1]));
        rows.assign(sheet.RowCount(), QStringList(sheet.ColumnCount()));
        for (int row = 1; row <= sheet.RowCount(); ++row) {
            for (int column = 1; column <= sheet.ColumnCount(); ++column)
                rows[row - 1][column - 1] = sheet.Text(row, column);
        }
    } catch (const std::exception& error) {  // a refused workbook, a cell that does not convert
        std::cerr << error.what() << '\n';
        return 1;
    }
    std::cout << static_cast<double>(timer.nsecsElapsed()) / 1e9 << '\n';

    for (QStringList& row : rows) {
        for (QString& text : row) text = Escaped(text);
        std::cout << row.join('\t').toStdString() << '\n';
    }
}
