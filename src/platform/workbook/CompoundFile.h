#pragma once

#include <QByteArray>
#include <QString>

// A compound file is a small file system: streams in chains of sectors, a table of the chains and a directory.

namespace vexa::workbook {

bool IsCompoundFile(QByteArrayView file);

/// The stream of that name, in any letter case, in the top folder. Throws EWorkbookError.
QByteArray ReadCompoundStream(QByteArrayView file, const QString& name);

}  // namespace vexa::workbook
