#include "counter/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace vexa::json {
namespace {

constexpr int kMaxDepth = 1024;  // as deep as Qt's parser goes

/// Space as JSON knows it: blank, tab, line feed and carriage return.
constexpr auto kSpace = [] {
    std::array<bool, 256> space{};
    for (const char c : {' ', '\t', '\n', '\r'}) space[static_cast<unsigned char>(c)] = true;
    return space;
}();

bool IsSpace(char c) {
    return kSpace[static_cast<unsigned char>(c)];
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigit(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// The bytes of a string that need no second look: all but the quote, the backslash and those of UTF-8 sequences.
constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0; byte < 0x80; ++byte) plain[byte] = byte != '"' && byte != '\\';
    return plain;
}();

/// Walks text as Qt's parser does, and says whether it would take it.
class TChecker {
public:
    explicit TChecker(QByteArrayView text) : p_(text.data()), end_(text.data() + text.size()) {}

    const char* Position() const { return p_; }
    bool AtEnd() const { return p_ == end_; }

    void SkipSpace() {
        while (p_ < end_ && IsSpace(*p_)) ++p_;
    }

    /// A value that begins here, after any space.
    bool Value(int depth, TVisitor* visitor) {
        if (p_ == end_) return false;
        switch (*p_) {
        case '{':
            return Container('}', depth, visitor);
        case '[':
            return Container(']', depth, visitor);
        case '"':
            return String();
        case 't':
            return Word("true");
        case 'f':
            return Word("false");
        case 'n':
            return Word("null");
        default:
            return Number();
        }
    }

private:
    bool Container(char close, int depth, TVisitor* visitor) {
        if (depth >= kMaxDepth) return false;
        ++p_;
        SkipSpace();
        if (p_ < end_ && *p_ == close) return ++p_, true;
        for (;;) {
            QByteArrayView key;
            if (close == '}') {
                const char* keyBegin = p_;
                if (p_ == end_ || *p_ != '"' || !String()) return false;
                key = QByteArrayView(keyBegin, p_);
                SkipSpace();
                if (p_ == end_ || *p_++ != ':') return false;
                SkipSpace();
            }
            const char* begin = p_;
            if (!Value(depth + 1, visitor ? visitor->Enter(key) : nullptr)) return false;
            if (visitor) visitor->Leave(key, QByteArrayView(begin, p_));
            SkipSpace();
            if (p_ == end_) return false;
            const char next = *p_++;
            if (next == close) return true;
            if (next != ',') return false;
            SkipSpace();
        }
    }

    bool Word(QByteArrayView word) {
        if (!QByteArrayView(p_, end_).startsWith(word)) return false;
        p_ += word.size();
        return true;
    }

    bool String() {
        ++p_;
        for (;;) {
            while (p_ < end_ && kPlain[static_cast<unsigned char>(*p_)]) ++p_;
            if (p_ == end_) return false;
            if (*p_ == '"') return ++p_, true;
            if (*p_ == '\\' ? !Escape() : !Utf8Character()) return false;
        }
    }

    // Qt takes any other character after a backslash for itself.
    bool Escape() {
        if (++p_ == end_ || static_cast<unsigned char>(*p_) >= 0x80) return false;
        if (*p_++ != 'u') return true;
        for (int i = 0; i < 4; ++i, ++p_) {
            if (p_ == end_ || HexDigit(*p_) < 0) return false;
        }
        return true;
    }

    bool Utf8Character() {
        const auto lead = static_cast<unsigned char>(*p_);
        int following = 0;
        char32_t least = 0;
        char32_t code = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            following = 1, least = 0x80, code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            following = 2, least = 0x800, code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            following = 3, least = 0x10000, code = lead & 0x07;
        } else {
            return false;
        }
        if (end_ - p_ <= following) return false;
        for (int i = 1; i <= following; ++i) {
            const auto byte = static_cast<unsigned char>(p_[i]);
            if ((byte & 0xC0) != 0x80) return false;
            code = code << 6 | (byte & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        p_ += following + 1;
        return true;
    }

    // Qt's grammar: a sign, "0" or digits, a point with digits, an exponent; whatever of it the text has.
    bool Number() {
        const char* start = p_;
        qsizetype digits = 0;
        const auto skipDigits = [&] {
            for (; p_ < end_ && IsDigit(*p_); ++p_) ++digits;
        };
        if (p_ < end_ && *p_ == '-') ++p_;
        if (p_ < end_ && *p_ == '0') {
            ++p_, ++digits;
        } else {
            skipDigits();
        }
        if (p_ < end_ && *p_ == '.') ++p_, skipDigits();
        bool exponent = false;
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            exponent = true;
            if (++p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            while (p_ < end_ && IsDigit(*p_)) ++p_;
        }
        // Only an exponent can take a number out of range, and only a number without digits is none.
        if (!exponent && digits > 0 && digits < 300) return true;
        bool ok = false;
        static_cast<void>(QByteArrayView(start, p_).toDouble(&ok));
        return ok;
    }

    const char* p_;
    const char* end_;
};

// Most texts are short: a loop of our own finds a backslash sooner than a call.
bool HasEscape(QByteArrayView inner) {
    return std::ranges::find(inner, '\\') != inner.end();
}

QString DecodeString(QByteArrayView value) {
    const QByteArrayView inner = value.sliced(1, value.size() - 2);
    if (!HasEscape(inner)) return QString::fromUtf8(inner);

    QString text;
    text.reserve(inner.size());
    const char* p = inner.data();
    const char* end = p + inner.size();
    const auto unit = [](const char* hex) {
        return static_cast<char16_t>(HexDigit(hex[0]) << 12 | HexDigit(hex[1]) << 8 | HexDigit(hex[2]) << 4 |
                                     HexDigit(hex[3]));
    };
    while (p < end) {
        const char* run = p;
        while (p < end && *p != '\\') ++p;
        text += QString::fromUtf8(QByteArrayView(run, p));
        if (p == end) break;
        const char escaped = p[1];
        p += 2;
        switch (escaped) {
        case 'b':
            text += u'\b';
            break;
        case 'f':
            text += u'\f';
            break;
        case 'n':
            text += u'\n';
            break;
        case 'r':
            text += u'\r';
            break;
        case 't':
            text += u'\t';
            break;
        case 'u':  // each unit as it stands, so that a pair makes its character and a lone half stays
            text += QChar(unit(p));
            p += 4;
            break;
        default:
            text += QLatin1Char(escaped);
        }
    }
    return text;
}

QVariant NumberOf(QByteArrayView number) {
    if (const auto whole = ShortWhole(number)) return *whole;
    bool ok = false;
    if (!number.contains('.') && !number.contains('e') && !number.contains('E')) {
        const qlonglong whole = number.toLongLong(&ok);
        if (ok) return whole;
    }
    const double value = number.toDouble(&ok);
    // Qt keeps a whole number as one, whichever way it was written.
    if (value >= -0x1p63 && value < 0x1p63 && value == std::trunc(value)) return static_cast<qlonglong>(value);
    return value;
}

/// Where a skip must look twice: in a string, at its quote and backslashes; between strings, at quotes and brackets.
enum TSkipClass : std::uint8_t { scPlain, scQuote, scBackslash, scOpen, scClose };

constexpr auto kSkipClass = [] {
    std::array<TSkipClass, 256> classes{};
    classes['"'] = scQuote;
    classes['\\'] = scBackslash;
    classes['['] = classes['{'] = scOpen;
    classes[']'] = classes['}'] = scClose;
    return classes;
}();

TSkipClass ClassOf(char c) {
    return kSkipClass[static_cast<unsigned char>(c)];
}

const char* SkipString(const char* quote) {
    const char* p = quote + 1;
    for (;;) {
        const TSkipClass kind = ClassOf(*p);
        if (kind == scQuote) return p + 1;
        p += kind == scBackslash ? 2 : 1;
    }
}

}  // namespace

std::optional<QByteArrayView> Document(QByteArrayView text, TVisitor* visitor) {
    TChecker checker(text);
    checker.SkipSpace();
    const char* begin = checker.Position();
    if (!checker.Value(0, visitor)) return std::nullopt;
    const char* end = checker.Position();
    checker.SkipSpace();
    if (!checker.AtEnd()) return std::nullopt;
    return QByteArrayView(begin, end);
}

const char* SkipSpace(const char* text) {
    while (IsSpace(*text)) ++text;
    return text;
}

const char* SkipValue(const char* value) {
    if (*value == '"') return SkipString(value);
    const char* p = value;
    if (*p == '{' || *p == '[') {
        for (int depth = 0;;) {
            switch (ClassOf(*p)) {
            case scQuote:
                p = SkipString(p);
                continue;
            case scOpen:
                ++depth;
                break;
            case scClose:
                if (--depth == 0) return p + 1;
                break;
            default:
                break;
            }
            ++p;
        }
    }
    while (!IsSpace(*p) && *p != ',' && *p != ']' && *p != '}') ++p;
    return p;
}

std::optional<qlonglong> ShortWhole(QByteArrayView number) {
    const bool negative = number.startsWith('-');
    const QByteArrayView digits = negative ? number.sliced(1) : number;
    if (digits.isEmpty() || digits.size() > 18) return std::nullopt;
    qlonglong whole = 0;
    for (const char c : digits) {
        if (!IsDigit(c)) return std::nullopt;
        whole = whole * 10 + (c - '0');
    }
    return negative ? -whole : whole;
}

bool KeyIs(QByteArrayView key, QLatin1StringView name) {
    const QByteArrayView inner = key.sliced(1, key.size() - 2);
    if (!HasEscape(inner)) return inner == QByteArrayView(name.data(), name.size());
    return DecodeString(key) == name;
}

bool IsPlainString(QByteArrayView value) {
    return IsString(value) && std::ranges::all_of(value.sliced(1, value.size() - 2), [](char c) {
               return c != '\\' && static_cast<unsigned char>(c) < 0x80;
           });
}

bool TextIs(QByteArrayView value, QStringView text) {
    const QByteArrayView inner = value.sliced(1, value.size() - 2);
    if (inner.size() < text.size()) return false;  // no character takes fewer bytes than UTF-16 units
    return IsPlainString(value) ? QLatin1StringView(inner) == text : DecodeString(value) == text;
}

QVariant ToVariant(QByteArrayView value) {
    switch (value.front()) {
    case '"':
        return DecodeString(value);
    case 't':
        return true;
    case 'f':
        return false;
    case 'n':
        return QVariant::fromValue(nullptr);
    case '[':
        return QJsonDocument::fromJson(value.toByteArray()).array().toVariantList();
    case '{':
        return QJsonDocument::fromJson(value.toByteArray()).object().toVariantMap();
    default:
        return NumberOf(value);
    }
}

QString ToString(QByteArrayView value, const QString& other) {
    return value.startsWith('"') ? DecodeString(value) : other;
}

int ToInt(QByteArrayView value) {
    if (value.isEmpty() || value.front() == '"' || value.front() == '[' || value.front() == '{') return 0;
    if (const auto whole = ShortWhole(value)) return std::in_range<int>(*whole) ? static_cast<int>(*whole) : 0;
    const QVariant number = ToVariant(value);
    if (number.typeId() != QMetaType::LongLong) return 0;
    const qlonglong whole = number.toLongLong();
    return whole == static_cast<int>(whole) ? static_cast<int>(whole) : 0;
}

}  // namespace vexa::json
