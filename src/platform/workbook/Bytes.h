#pragma once

#include <QByteArrayView>
#include <QtEndian>

#include "platform/workbook/Reading.h"

// Every access to a binary file's bytes goes through these, which throw EWorkbookError rather than leave its bounds.

namespace vexa::workbook {

inline QByteArrayView BytesFrom(QByteArrayView bytes, qint64 offset) {
    Require(offset >= 0 && offset <= bytes.size());
    return bytes.sliced(offset);
}

/// Removes the first `size` bytes from the view and returns them.
inline QByteArrayView TakeBytes(QByteArrayView& bytes, qint64 size) {
    const QByteArrayView rest = BytesFrom(bytes, size);
    return std::exchange(bytes, rest).first(size);
}

template <class T>
T NumberAt(QByteArrayView bytes, qint64 offset) {
    bytes = BytesFrom(bytes, offset);
    return qFromLittleEndian<T>(TakeBytes(bytes, sizeof(T)).data());
}

inline QString FromUtf16(QByteArrayView bytes) {
    QString text(bytes.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<quint16>(bytes.data(), text.size(), text.data());
    return text;
}

}  // namespace vexa::workbook
