/*
 * Picks the reader for a workbook file by its first bytes, and keeps the cells of the worksheet.
 * Add checks each value and stores it in its row's map, so gaps between columns take no room.
 * Text, Number and Integer look a cell up through Value, which throws for an error cell, so such a
 * cell does no harm until it is read.
 */
#include "platform/workbook/Workbook.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"
#include "platform/workbook/CompoundFile.h"
#include "platform/workbook/Reading.h"
#include "platform/workbook/Xls.h"
#include "platform/workbook/Xlsx.h"

namespace vexa {

using namespace workbook;

QString TWorksheet::Text(int row, int column) const {
    const TCell& cell = Value(row, column);
    if (const auto* text = std::get_if<QString>(&cell)) return *text;

    // A whole number may be an identifier, so it keeps a sixteenth digit too.
    const double number = std::get<double>(cell);
    // Up to 2^53 a double holds every whole number exactly, and the cast to qint64 cannot
    // overflow.
    const bool exact = number == std::trunc(number) && std::abs(number) <= 0x1p53;
    return exact ? QString::number(static_cast<qint64>(number)) : FloatToStr(number);
}

int TWorksheet::Integer(int row, int column) const {
    // By way of the text, so that a formula's 7.000000000000001 is the 7 that the sheet shows.
    return StrToInt(FloatToStr(Number(row, column)));
}

double TWorksheet::Number(int row, int column) const {
    const TCell& cell = Value(row, column);
    if (const auto* text = std::get_if<QString>(&cell)) return VarToFloat(*text);
    return std::get<double>(cell);
}

int TWorksheet::ColumnCount(int row) const {
    if (row < 1 || row > RowCount() || rows_[row - 1].empty()) return 0;
    return rows_[row - 1].rbegin()->first;
}

void TWorksheet::Add(int row, int column, TCell cell) {
    Require(row >= 1 && row <= kMaxRows && column >= 1 && column <= kMaxColumns && cellCount_ < kMaxValues);
    if (const auto* number = std::get_if<double>(&cell)) Require(std::isfinite(*number));
    // Left out before the rows grow, so trailing blank cells do not raise RowCount.
    if (const auto* text = std::get_if<QString>(&cell); text && text->isEmpty()) return;

    if (row > RowCount()) rows_.resize(row);
    rows_[row - 1].insert_or_assign(column, std::move(cell));
    // A cell given twice keeps its last value but counts twice towards the limit.
    ++cellCount_;
    columnCount_ = std::max(columnCount_, column);
}

const TCell& TWorksheet::Value(int row, int column) const {
    // A default TCell holds its first alternative, the empty text.
    static const TCell kEmpty;
    if (row < 1 || row > RowCount()) return kEmpty;
    const auto found = rows_[row - 1].find(column);
    if (found == rows_[row - 1].end()) return kEmpty;
    if (std::holds_alternative<TErrorCell>(found->second)) {
        throw EConvertError(QString("第%1行第%2列没有有效的值").arg(row).arg(column));
    }
    return found->second;
}

TWorksheet ReadFirstWorksheet(const QString& fileName) {
    QFile file(fileName);
    // The size is checked before readAll, so an oversized file is refused without being loaded.
    Require(QFileInfo(file).isFile() && file.size() <= kMaxBytes && file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    return IsCompoundFile(bytes) ? ReadXls(bytes) : ReadXlsx(bytes);
}

}  // namespace vexa
