#pragma once

#include <QDate>
#include <QStringList>
#include <QVariant>

class QLabel;

// Small routines on texts and codes. Lengths count GBK bytes.

namespace vexa {

class TZr08PasswordEdit;

/// The first character; character 0 for an empty text.
QChar StrToChar(const QString& text);
/// The value as text, cut before its first character 0.
QString VarToCStr(const QVariant& value);
/// Empty, or nothing but blanks and control characters.
bool IsBlank(const QString& text);

QString IfThenStr(bool condition, const QString& ifTrue, const QString& ifFalse);
QString DupeStr(int count, const QString& text);
/// Measures the text without its surrounding blanks, but keeps them.
QString PadLeftStr(const QString& text, const QString& pad, int width);
double StrToFloatDefault(const QString& text, double fallback);
bool IsDigitChar(QChar c);

// Each is empty when the text has no such delimiter or field.
QString StrBeforeChar(const QString& text, QChar delimiter);
QString StrAfterChar(const QString& text, QChar delimiter);
QString GetDelimitedField(const QString& text, QChar delimiter, int number);  ///< numbered from 1

/// YYYYMMDD as a date; an impossible one throws EConvertError.
QDate IntToDate(int date);

/// Trims the label's text and makes its font the smaller the longer the text is.
void FitLabelFont(QLabel& label);

/// Completes a short account number as typed: a holder account (way '5') by its exchange, way '2' to `width`.
QString FormatAccountCode(int width, const QString& account, const QString& exchange, QChar way);
/// The 18-character form of a 15-digit resident ID number; any other text as it is.
QString IdNo15To18(const QString& idNo);

/// The form of a password that older systems expect. An empty one stands for the default password set below `appDir`.
QString EncodeDigitPassword(const QString& plain, const QString& appDir);
/// The edit's password in the form that a system of that version expects.
QString GetPasswordText(const QString& pwdType, const TZr08PasswordEdit& edit, const QString& appDir);

/// Orders items "value|caption" by their integer values; a value that is no integer throws EConvertError.
QStringList SortItemsByNumericKey(QStringList items);

}  // namespace vexa
