#pragma once

#include <QStringList>

#include <memory>

#include "platform/LineOutput.h"

namespace vexa {

/// Creates or overwrites a GBK text file, each line ended by CR LF. Throws EFailure.
void WriteTextFile(const QString& fileName, const QStringList& lines);

/// The same for lines that come one by one.
std::unique_ptr<ILineOutput> CreateTextFile(const QString& fileName);

}  // namespace vexa
