#pragma once

#include <QString>

#include <map>
#include <variant>
#include <vector>

#include "platform/Errors.h"

namespace vexa {

/// A file that is missing, no workbook, encrypted, too old, damaged or too large.
class EWorkbookError : public EFailure {
public:
    EWorkbookError() : EFailure("文件读取失败，请检查！") {}
};

/// A cell that shows an error such as #DIV/0!, or a formula whose result was never stored.
struct TErrorCell {};

/// A truth value is the text "TRUE" or "FALSE", so that it never passes for a quantity.
using TCell = std::variant<QString, double, TErrorCell>;

/// The values of a worksheet. Rows and columns count from 1.
class TWorksheet {
public:
    // The last row and column that hold a value.
    int RowCount() const { return static_cast<int>(rows_.size()); }
    int ColumnCount() const { return columnCount_; }
    /// The last column of this row that holds a value, 0 for a row without one.
    int ColumnCount(int row) const;

    // An empty cell is "" or 0. A text is not trimmed, and as a number a blank one is 0. An error cell, a text that is
    // no number, and a fraction or an overflow as an integer throw EConvertError.
    QString Text(int row, int column) const;
    int Integer(int row, int column) const;
    double Number(int row, int column) const;

    /// An empty text is no value. Throws EWorkbookError for a cell that no worksheet can hold, or one too many.
    void Add(int row, int column, TCell cell);

private:
    const TCell& Value(int row, int column) const;

    std::vector<std::map<int, TCell>> rows_;  ///< each row's cells by column
    int cellCount_ = 0;
    int columnCount_ = 0;
};

/// The first worksheet, in tab order, of an .xls or .xlsx file, whatever its suffix. Throws EWorkbookError.
TWorksheet ReadFirstWorksheet(const QString& fileName);

}  // namespace vexa
