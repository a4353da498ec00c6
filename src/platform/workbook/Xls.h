#pragma once

#include <QByteArray>

#include "platform/workbook/Workbook.h"

namespace vexa::workbook {

/// The first worksheet of a workbook that is a compound file of BIFF5 (Excel 5.0 and 95) or BIFF8 (Excel 97 to 2003)
/// records. Throws EWorkbookError.
TWorksheet ReadXls(QByteArrayView file);

}  // namespace vexa::workbook
