// Usage: read_workbook FILE
// Reads every cell of the first worksheet as text. Prints the seconds that took, then the rows, tab-separated.

#include <QElapsedTimer>
#include <QStringList>

#include <iostream>
#include <vector>

#include "platform/workbook/Workbook.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;

    QElapsedTimer timer;
    timer.start();
    const vexa::TWorksheet sheet = vexa::ReadFirstWorksheet(QString::fromLocal8Bit(argv[1]));
    std::vector<QStringList> rows(sheet.RowCount(), QStringList(sheet.ColumnCount()));
    for (int row = 1; row <= sheet.RowCount(); ++row) {
        for (int column = 1; column <= sheet.ColumnCount(); ++column)
            rows[row - 1][column - 1] = sheet.Text(row, column);
    }
    std::cout << static_cast<double>(timer.nsecsElapsed()) / 1e9 << '\n';

    for (const QStringList& row : rows) std::cout << row.join('\t').toStdString() << '\n';
}
