#pragma once

// Every test includes this first: GoogleTest, and readable failures for Qt's texts.

#include <gmock/gmock.h>

#include <QByteArray>
#include <QStringList>
#include <QVariant>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(QChar c, std::ostream* out) {
    PrintTo(QString(c), out);
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << bytes.toHex(' ').toStdString();
}

inline void PrintTo(const QVariant& value, std::ostream* out) {
    PrintTo(value.toString(), out);
}

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

/// HasSubstr for a QString.
MATCHER_P(HasText, part, "") {
    return QString(arg).contains(QString(part));
}
