#pragma once

#include <QStringList>

#include <optional>

#include "platform/workbook/Workbook.h"

// What the readers of both formats share. Nothing that a file says about itself is trusted.

namespace vexa::workbook {

constexpr int kMaxRows = 1'048'576;
constexpr int kMaxColumns = 16'384;

// 10,000 rows of 14 columns take less than a tenth of these.
constexpr qsizetype kMaxBytes = 64 << 20;    ///< of the file, and of each part once unpacked
constexpr qsizetype kMaxValues = 2'000'000;  ///< cells, and shared strings

inline void Require(bool condition) {
    if (!condition) throw EWorkbookError();
}

template <class T>
T Required(const std::optional<T>& value) {
    Require(value.has_value());
    return *value;
}

inline QString SharedString(const QStringList& strings, qint64 index) {
    Require(index >= 0 && index < strings.size());
    return strings[index];
}

inline QString TruthText(bool value) {
    return value ? "TRUE" : "FALSE";
}

}  // namespace vexa::workbook
