/*
 * Splits a stream into records: a four-byte header of type and body size, then the body. Next
 * drops what is left of the current body, so a record may be left half read. The reading methods
 * take from the body's front and, once it is empty, move on through Continue, which throws if
 * another type follows.
 */
#include "platform/workbook/RecordReader.h"

#include <algorithm>

namespace vexa::workbook {
namespace {

// The flags of a string.
constexpr quint8 kWide = 0x01;
constexpr quint8 kPhonetic = 0x04;
constexpr quint8 kFormatted = 0x08;

}  // namespace

TRecord TRecordReader::Next() {
    const QByteArrayView header = TakeBytes(stream_, 4);
    body_ = TakeBytes(stream_, NumberAt<quint16>(header, 2));
    return TRecord{NumberAt<quint16>(header, 0)};
}

bool TRecordReader::AtEnd() const {
    // Only peeks at the next type, which leaves that record for Next to take.
    return body_.empty() && TRecord{NumberAt<quint16>(stream_, 0)} != TRecord::Continue;
}

QString TRecordReader::ReadString() {
    const qsizetype length = Read<quint16>();
    auto flags = Read<quint8>();
    const qint64 formatBytes = flags & kFormatted ? Read<quint16>() * 4 : 0;
    const qint64 phoneticBytes = flags & kPhonetic ? Read<quint32>() : 0;

    QString text;
    while (text.size() < length) {
        if (body_.empty()) flags = Read<quint8>();  // each record says anew how wide its characters are
        const int width = flags & kWide ? 2 : 1;
        const QByteArrayView bytes = TakeBytes(body_, std::min(body_.size(), (length - text.size()) * width));
        // A wide character split between two records is refused.
        Require(bytes.size() % width == 0);
        text += width == 2 ? FromUtf16(bytes) : QString::fromLatin1(bytes);
    }
    Skip(formatBytes + phoneticBytes);
    return text;
}

QByteArray TRecordReader::ReadBytes(qsizetype size) {
    QByteArray bytes;
    while (bytes.size() < size) {
        if (body_.empty()) Continue();
        bytes += TakeBytes(body_, std::min(body_.size(), size - bytes.size()));
    }
    return bytes;
}

void TRecordReader::Skip(qint64 size) {
    // A skip that ends exactly with the body needs no Continue record after it.
    while (size > body_.size()) {
        size -= body_.size();
        Continue();
    }
    TakeBytes(body_, size);
}

void TRecordReader::Continue() {
    Require(Next() == TRecord::Continue);
}

}  // namespace vexa::workbook
