#include "platform/TextFile.h"

#include <QFile>

#include "platform/Errors.h"
#include "platform/Gbk.h"

namespace vexa {

void WriteTextFile(const QString& fileName, const QStringList& lines) {
    const QByteArray bytes = lines.isEmpty() ? QByteArray() : ToGbk(lines.join("\r\n") + "\r\n");
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        throw EFailure("无法写入文件" + fileName + "：" + file.errorString());
    }
}

}  // namespace vexa
