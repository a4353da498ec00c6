#pragma once

#include <QMap>
#include <QString>
#include <QVariantList>

#include <vector>

namespace vexa::test {

/// Writes an .xlsx file, from cell A1 on: texts as text cells, numbers as number cells, nothing for a null variant.
void WriteWorkbook(const QString& path, const std::vector<QVariantList>& rows);

using TWorkbookParts = QMap<QString, QString>;  ///< XML, by its name in the archive

/// The parts of an .xlsx file whose only worksheet has these <row> elements.
TWorkbookParts WorkbookParts(const QString& rowsXml);

void WriteWorkbookParts(const QString& path, const TWorkbookParts& parts);

}  // namespace vexa::test
