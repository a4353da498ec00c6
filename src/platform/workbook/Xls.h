#pragma once

#include <QByteArray>

#include "platform/workbook/Workbook.h"

namespace vexa::workbook {

/// The first worksheet of a workbook that is a compound file of BIFF8 records. Throws EWorkbookError.
TWorksheet ReadXls(QByteArrayView file);

}  // namespace vexa::workbook
