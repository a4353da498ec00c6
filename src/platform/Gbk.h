#pragma once

#include <QByteArray>
#include <QString>

namespace vexa {

/// A character that GBK lacks becomes "?".
QByteArray ToGbk(const QString& text);

/// Bytes that are not GBK become "?".
QString FromGbk(QByteArrayView bytes);

/// The text's length in GBK bytes.
int GbkLength(const QString& text);

/// The longest beginning of the text that fits into `bytes` GBK bytes.
QString CutToGbkLength(const QString& text, int bytes);

}  // namespace vexa
