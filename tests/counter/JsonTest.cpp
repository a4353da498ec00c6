/*
 * Holds the JSON reader against Qt's parser: each text goes through both, and they have to agree
 * on whether it is valid and on the type and value that come out. Member picks a single value from
 * the object that json::Document returns.
 */
#include <QJsonDocument>
#include <QJsonObject>

#include "counter/Json.h"
#include "support/Testing.h"

namespace vexa {
namespace {

using namespace Qt::StringLiterals;

/// The value of the last member of that name, as Qt's parser keeps it; a null view when there is none.
QByteArrayView Member(QByteArrayView object, QLatin1StringView name) {
    QByteArrayView found;
    json::ForEachMember(object, [&](QByteArrayView key, QByteArrayView value) {
        if (json::KeyIs(key, name)) found = value;
    });
    return found;
}

// The answers were read by Qt's parser before: what it took and what it made of it must not change.
TEST(Json, AValueReadsAsQtsParserReadsIt) {
    const QByteArrayList taken =
        QByteArray(
            "0 -0 -0.0 7 1. 1.0 1.e2 1.5E+2 .5 -.5 0.5 1E-2 2.50 9007199254740993 0.1234567890123456 1e18 1e19 "
            "9.3e18 9223372036854775807 9223372036854775808 -9223372036854775808 -9223372036854775809 "
            "9.2233720368547758e18 -9.2233720368547758e18 123456789012345678.0 4503599627370496.5 1000000.01 "
            "true false null [1,\"a\",[null]] {\"x\":{\"y\":2}} \"\" \"申\\u0022600000\" "
            "\"a\\\"b\\\\申\\n\\/\\b\\f\\r\\t\" \"\\ud800\\udc00\" \"\\ud800x\" \"\\udc00\" \"\\ud800\\u0041\" "
            "\"\\x\" \"\\u0000z\" \"\xF0\x9F\x98\x80\"")
            .split(' ');
    // Each for another reason.
    const QByteArrayList refused =
        QByteArray(
            "01 -01 00 1e 1e+ - +1 -e5 1e400 tru nul [1,] [1,,2] {\"b\":1,} \"\\u12\" \"abc \"\xFF\" "
            "\"\xC0\xAF\" \"\xED\xA0\x80\" \"\xF4\x90\x80\x80\" \"\xE4\xB8\" {b:1} [")
            .split(' ');
    // The lists above are split at blanks, so values that contain one, and the empty value, have
    // to be added here.
    const QByteArrayList values = taken + refused + QByteArrayList{"\"x\ny\"", "[1 2]", "{\"b\" 1}", ""};
    for (const QByteArray& value : values) {
        const QByteArray text = "{\"a\":"_ba + value + "}";
        QJsonParseError error;
        const QJsonDocument qt = QJsonDocument::fromJson(text, &error);
        const auto ours = json::Document(text);
        ASSERT_EQ(ours.has_value(), error.error == QJsonParseError::NoError) << value.toStdString();
        if (!ours) continue;
        const QVariant expected = qt.object()["a"].toVariant();
        const QVariant read = json::ToVariant(Member(*ours, "a"_L1));
        // Compared on its own because QVariant treats an integer and a double of equal value as
        // equal.
        EXPECT_EQ(read.typeId(), expected.typeId()) << value.toStdString();
        EXPECT_EQ(read, expected) << value.toStdString();
    }
}

TEST(Json, TheLastOfTwoMembersOfOneNameCounts) {
    // The second a is written as an escape and holds an inner a of 3, which must not be taken for
    // a member of the outer object. The expected value is the whole array.
    const QByteArray text = R"( {"a":1, "\u0061" : [2, {"a":3}] , "b":4} )";
    const auto document = json::Document(text);
    ASSERT_TRUE(document);
    EXPECT_EQ(json::ToVariant(Member(*document, "a"_L1)), QJsonDocument::fromJson(text).object()["a"].toVariant());
    EXPECT_TRUE(Member(*document, "c"_L1).isNull());
    EXPECT_FALSE(json::Document("{} {}"));
    // The brackets match, so it is the depth of 2000 alone that has to be refused.
    EXPECT_FALSE(json::Document(QByteArray(2000, '[') + QByteArray(2000, ']')));
}

}  // namespace
}  // namespace vexa
