/*
 * Writes GBK text lines ended by CR LF, turning a failed open, write or flush into an EFailure.
 */
#include "platform/TextFile.h"

#include <QFile>

#include "platform/Errors.h"
#include "platform/Gbk.h"

namespace vexa {
namespace {

class TTextFile : public ILineOutput {
public:
    explicit TTextFile(const QString& fileName) : file_(fileName) {
        if (!file_.open(QIODevice::WriteOnly)) Fail();
    }

    void WriteLine(const QString& line) override {
        const QByteArray bytes = ToGbk(line) + "\r\n";
        // Flushed at once: a full disk would go unnoticed when the file is closed.
        if (file_.write(bytes) != bytes.size() || !file_.flush()) Fail();
    }

private:
    [[noreturn]] void Fail() const { throw EFailure("无法写入文件" + file_.fileName() + "：" + file_.errorString()); }

    QFile file_;
};

}  // namespace

void WriteTextFile(const QString& fileName, const QStringList& lines) {
    TTextFile file(fileName);
    // The joined lines go out in one write and one flush, and WriteLine ends the last of them. An
    // empty list is passed over, since its empty join would still write one blank line.
    if (!lines.isEmpty()) file.WriteLine(lines.join("\r\n"));
}

std::unique_ptr<ILineOutput> CreateTextFile(const QString& fileName) {
    return std::make_unique<TTextFile>(fileName);
}

}  // namespace vexa
