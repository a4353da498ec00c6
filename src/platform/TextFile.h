#pragma once

#include <QStringList>

namespace vexa {

/// Creates or overwrites a GBK text file, each line ended by CR LF. Throws EFailure.
void WriteTextFile(const QString& fileName, const QStringList& lines);

}  // namespace vexa
