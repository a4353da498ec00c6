#pragma once

#include <QByteArray>
#include <QStringList>

// A compound file is a small file system: streams in chains of sectors, a table of the chains and a directory.

namespace vexa::workbook {

bool IsCompoundFile(QByteArrayView file);

/// The first of the named streams that the top folder has, in any letter case. Throws EWorkbookError.
QByteArray ReadCompoundStream(QByteArrayView file, const QStringList& names);

}  // namespace vexa::workbook
