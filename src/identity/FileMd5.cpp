#include "identity/FileMd5.h"

#include <QCryptographicHash>
#include <QFile>

namespace vexa {

bool MD5File(const QString& fileName, QByteArray& digest) {
    QCryptographicHash hash(QCryptographicHash::Md5);
    QFile file(fileName);
    const bool read = file.open(QIODevice::ReadOnly) && hash.addData(&file);
    if (!read) hash.reset();
    digest = hash.result();
    return read;
}

QString MD5Print(const QByteArray& digest) {
    return QString::fromLatin1(digest.toHex());
}

}  // namespace vexa
