#pragma once

#include <QByteArray>

#include "platform/workbook/Workbook.h"

namespace vexa::workbook {

/// The first worksheet of a workbook that is a ZIP archive of XML parts. Throws EWorkbookError.
TWorksheet ReadXlsx(QByteArrayView file);

}  // namespace vexa::workbook
