#pragma once

#include <QByteArray>
#include <QString>

namespace vexa {

/// Writes the 16 bytes of the file's MD5 digest. A file that cannot be read gives false, and the digest of no input.
bool MD5File(const QString& fileName, QByteArray& digest);

/// 32 lower-case hexadecimal characters.
QString MD5Print(const QByteArray& digest);

}  // namespace vexa
