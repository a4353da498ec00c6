#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// Numbers as text, the same in every locale: 15 significant digits, halves away from zero, never an exponent.

namespace vexa {

/// `format` gives the decimals after its "." and asks for groups of thousands with a ",": "0", "0.00", "#,##0".
QString FormatFloat(const QString& format, double value);

/// The shortest decimal text: 0.0865, 1000000.
QString FloatToStr(double value);

/// The value as it would be written with that many decimals.
double RoundTo(double value, int decimals);

// Blanks around a number are allowed; an empty text is no number.
std::optional<int> TryStrToInt(const QString& text);
std::optional<double> TryStrToFloat(const QString& text);
int StrToInt(const QString& text);       ///< throws EConvertError
double StrToFloat(const QString& text);  ///< throws EConvertError

// A value that may have come as text or as a number. A blank text is 0; other texts that are no number, and numbers
// that do not fit, throw EConvertError. A fraction is rounded to give an integer.
QString VarToStr(const QVariant& value);
double VarToFloat(const QVariant& value);
qint64 VarToInt64(const QVariant& value);
int VarToInt(const QVariant& value);

}  // namespace vexa
