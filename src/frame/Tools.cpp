#include "frame/Tools.h"

#include <QLabel>

#include <algorithm>
#include <array>

#include "controls/Edit.h"
#include "platform/Errors.h"
#include "platform/Gbk.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"

namespace vexa {

QChar StrToChar(const QString& text) {
    return text.isEmpty() ? QChar() : text[0];
}

QString VarToCStr(const QVariant& value) {
    const QString text = VarToStr(value);
    const qsizetype end = text.indexOf(QChar());
    return end < 0 ? text : text.left(end);
}

bool IsBlank(const QString& text) {
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() <= ' ' || c.isSpace(); });
}

QString IfThenStr(bool condition, const QString& ifTrue, const QString& ifFalse) {
    return condition ? ifTrue : ifFalse;
}

QString DupeStr(int count, const QString& text) {
    return text.repeated(std::max(count, 0));
}

QString PadLeftStr(const QString& text, const QString& pad, int width) {
    return DupeStr(width - GbkLength(text.trimmed()), pad) + text;
}

double StrToFloatDefault(const QString& text, double fallback) {
    return TryStrToFloat(text).value_or(fallback);
}

bool IsDigitChar(QChar c) {
    return c >= '0' && c <= '9';
}

QString StrBeforeChar(const QString& text, QChar delimiter) {
    return text.contains(delimiter) ? text.section(delimiter, 0, 0) : QString();
}

QString StrAfterChar(const QString& text, QChar delimiter) {
    return text.section(delimiter, 1);
}

QString GetDelimitedField(const QString& text, QChar delimiter, int number) {
    return number < 1 ? QString() : text.section(delimiter, number - 1, number - 1);
}

QDate IntToDate(int date) {
    const QDate result(date / 10000, date % 10000 / 100, date % 100);
    if (!result.isValid() || result.year() > 9999) throw EConvertError("'" + QString::number(date) + "'不是有效的日期");
    return result;
}

void FitLabelFont(QLabel& label) {
    label.setText(label.text().trimmed());
    const int length = GbkLength(label.text());
    QFont font = label.font();
    font.setPointSize(length <= 20 ? 14 : length <= 24 ? 12 : length <= 28 ? 11 : length <= 32 ? 10 : 9);
    label.setFont(font);
}

QString FormatAccountCode(int width, const QString& account, const QString& exchange, QChar way) {
    struct THolderFormat {
        const char* Exchange;
        const char* Prefix;
        int Digits;
    };
    constexpr THolderFormat kHolderFormats[] = {{"1", "A", 9}, {"2", "", 10}, {"D", "C", 9}, {"H", "", 8}};

    if (GbkLength(account) >= 8) return account;
    if (way == '2' && width > 7) return PadLeftStr(account.trimmed(), "0", width);
    for (const THolderFormat& format : kHolderFormats) {
        if (way == '5' && exchange == format.Exchange) return format.Prefix + PadLeftStr(account, "0", format.Digits);
    }
    return account;
}

QString IdNo15To18(const QString& idNo) {
    if (idNo.size() != 15 || !std::ranges::all_of(idNo, IsDigitChar)) return idNo;

    constexpr std::array kWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};  // GB 11643-1999
    const QString digits = idNo.left(6) + "19" + idNo.mid(6);
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) sum += digits[i].digitValue() * kWeights.at(i);
    const int check = (12 - sum % 11) % 11;
    return digits + (check == 10 ? "X" : QString::number(check));
}

QString EncodeDigitPassword(const QString& plain, const QString& appDir) {
    if (plain.isEmpty()) {
        return TIniFile(appDir + "Data\\vuduvir20.ini").ReadString("SUB_PUBLIC", "DEFAULT_CLIENT_PASSWORD", {});
    }
    QString encoded = plain;
    for (int i = 0; i < std::min<qsizetype>(plain.size(), 10); ++i) {
        if (IsDigitChar(plain[i])) encoded[i] = QChar('0' + (plain[i].digitValue() + i + 1) % 10);
    }
    return encoded;
}

QString GetPasswordText(const QString& pwdType, const TZr08PasswordEdit& edit, const QString& appDir) {
    const bool enciphered = QStringList{"10", "11", "12", "14", "15", "0", "13", "16"}.contains(pwdType.trimmed());
    return enciphered ? edit.GetAsPassword() : EncodeDigitPassword(edit.text(), appDir);
}

QStringList SortItemsByNumericKey(QStringList items) {
    const auto key = [&](qsizetype index) { return StrToInt(GetDelimitedField(items[index], '|', 1)); };
    for (qsizetype i = 0; i < items.size(); ++i) {
        for (qsizetype j = i + 1; j < items.size(); ++j) {
            if (key(j) < key(i)) items.swapItemsAt(i, j);
        }
    }
    return items;
}

}  // namespace vexa
