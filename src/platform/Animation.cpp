#include "platform/Animation.h"

#include <QDataStream>
#include <QFile>
#include <QtEndian>

#include <algorithm>

#include "platform/Paths.h"

namespace vexa {
namespace {

/// A frame is a bitmap file without its headers; the stream's format chunk holds the second of them.
QImage DecodeFrame(const QByteArray& format, const QByteArray& pixels) {
    constexpr quint32 kFileHeaderSize = 14;
    const auto pixelOffset = static_cast<quint32>(kFileHeaderSize + format.size());
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint8{'B'} << quint8{'M'} << static_cast<quint32>(pixelOffset + pixels.size()) << quint32{0} << pixelOffset;
    return QImage::fromData(header + format + pixels, "BMP");
}

}  // namespace

TAnimation ReadAnimation(const QString& path, int maxFrames) {
    QFile file(NativePath(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray clip = file.readAll();
    if (!clip.startsWith("RIFF") || clip.mid(8, 4) != "AVI ") return {};

    TAnimation animation;
    QByteArray format;
    for (qsizetype at = 12; at + 12 <= clip.size() && std::ssize(animation.Frames) < maxFrames;) {
        const QByteArray id = clip.mid(at, 4);
        if (id == "LIST") {  // its chunks follow the list's type
            at += 12;
            continue;
        }
        const qsizetype size = qFromLittleEndian<quint32>(clip.constData() + at + 4);
        if (id == "avih") {
            const auto microseconds = qFromLittleEndian<quint32>(clip.constData() + at + 8);
            animation.FrameMilliseconds = std::max(10, static_cast<int>(microseconds / 1000));
        } else if (id == "strf" && format.isEmpty()) {
            format = clip.mid(at + 8, size);
        } else if (id == "00db" || id == "00dc") {
            const QImage frame = DecodeFrame(format, clip.mid(at + 8, size));
            if (!frame.isNull()) animation.Frames.push_back(frame);
        }
        at += 8 + size + size % 2;
    }
    return animation;
}

}  // namespace vexa
