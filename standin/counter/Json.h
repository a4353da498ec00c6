#pragma once

#include <QByteArrayView>
#include <QVariant>

#include <optional>

// JSON text read in place. Every answer passes here, so nothing is built but what is read: a text is checked as Qt's
// parser checks it, its values are handed out as the text they stand in, and a value is converted when it is read,
// to what Qt's parser would have made of it.

namespace vexa::json {

/// Told of the members of an object, or the items of an array, as they are checked.
class TVisitor {
public:
    virtual ~TVisitor() = default;
    /// Before the value of a member, or of an item with a null key: the visitor of that value's own, if any.
    virtual TVisitor* Enter(QByteArrayView /*key*/) { return nullptr; }
    /// That value, checked.
    virtual void Leave(QByteArrayView key, QByteArrayView value) = 0;

protected:
    TVisitor() = default;
    Q_DISABLE_COPY_MOVE(TVisitor)
};

/// The one value that the text holds, without the white space around it; empty when the text is no JSON. A visitor
/// is told of the value's members or items in the same pass.
std::optional<QByteArrayView> Document(QByteArrayView text, TVisitor* visitor = nullptr);

inline bool IsObject(QByteArrayView value) {
    return value.startsWith('{');
}
inline bool IsArray(QByteArrayView value) {
    return value.startsWith('[');
}
inline bool IsString(QByteArrayView value) {
    return value.startsWith('"');
}

/// The end of the value of checked text that begins at `value`, within a container.
const char* SkipValue(const char* value);
const char* SkipSpace(const char* text);

/// Calls visit(value) for each item of a checked array, in order.
template <class Visit>
void ForEachItem(QByteArrayView array, Visit visit) {
    const char* p = SkipSpace(array.data() + 1);
    while (*p != ']') {
        const char* end = SkipValue(p);
        visit(QByteArrayView(p, end));
        p = SkipSpace(end);
        if (*p == ',') p = SkipSpace(p + 1);
    }
}

/// Calls visit(key, value) for each member of a checked object, in order; the key with its quotes.
template <class Visit>
void ForEachMember(QByteArrayView object, Visit visit) {
    const char* p = SkipSpace(object.data() + 1);
    while (*p != '}') {
        const char* keyEnd = SkipValue(p);
        const char* value = SkipSpace(SkipSpace(keyEnd) + 1);
        const char* end = SkipValue(value);
        visit(QByteArrayView(p, keyEnd), QByteArrayView(value, end));
        p = SkipSpace(end);
        if (*p == ',') p = SkipSpace(p + 1);
    }
}

/// Whether a checked key says `name`.
bool KeyIs(QByteArrayView key, QLatin1StringView name);
/// Whether a checked string is ASCII without escapes, and so says what its bytes say.
bool IsPlainString(QByteArrayView value);
/// Whether a checked string says `text`.
bool TextIs(QByteArrayView value, QStringView text);

/// A checked number of at most 18 digits, without point or exponent, as the whole number that it is.
std::optional<qlonglong> ShortWhole(QByteArrayView number);

/// As QJsonValue::toVariant gives a checked value: a whole number that fits as a qlonglong, JSON's null as nullptr.
QVariant ToVariant(QByteArrayView value);
/// As QJsonValue::toString: the text of a string, `other` for any other value.
QString ToString(QByteArrayView value, const QString& other = {});
/// As QJsonValue::toInt: a whole number that fits, else 0.
int ToInt(QByteArrayView value);

}  // namespace vexa::json
