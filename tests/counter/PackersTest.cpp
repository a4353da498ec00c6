#include <QJsonDocument>

#include <cfloat>
#include <memory>
#include <string>

#include "counter/Packers.h"
#include "platform/Errors.h"
#include "support/Testing.h"

namespace vexa {
namespace {

TEST(Packers, ABodyIsWrittenAsTheWireDemands) {
    TJsonBodyPacker packer;
    packer.BeginPack();
    packer.AddInteger("term");
    packer.AddString("code", 2);
    packer.AddFloat("rate", 2);
    packer.AddString("code", 6);
    packer.AddRaw("data", 2);
    packer.SetValue("term", "14");
    packer.SetValue("code", QString("申\"600000") + QChar() + "x");
    packer.SetValue("rate", 1000000.005);
    packer.SetValue("data", QByteArray("\0\xFF", 2));
    packer.NextRow();
    packer.EndPack();
    const QByteArray expected =
        R"({"fields":[["term","I"],["code","S",2],["rate","F",2],["code","S",6],["data","R",2]],)"
        "\"rows\":[[14,\"申\\u0022600000\",1000000.01,\"申\\u0022600000\",\"AP8=\"],[0,\"\",0,\"\",\"\"]]}";
    EXPECT_EQ(QString(packer.Buffer()), QString(expected));

    TJsonBodyReader reader;
    reader.Open(packer.Buffer());
    packer.BeginPack();
    packer.CopyFrom(reader);
    packer.EndPack();
    EXPECT_EQ(QString(packer.Buffer()), QString(expected));
}

// Plain ASCII takes a shorter way than the text above; it must end alike.
TEST(Packers, APlainTextEndsBeforeItsFirstCharacterZero) {
    TJsonBodyPacker packer;
    packer.BeginPack();
    packer.AddString("code", 6);
    packer.AddString("name", 8);
    packer.SetValue("code", QString("60") + QChar() + "0001");
    packer.SetValue("name", QString(QChar()));
    packer.EndPack();
    EXPECT_EQ(QString(packer.Buffer()), R"({"fields":[["code","S",6],["name","S",8]],"rows":[["60",""]]})");
}

// A request that would carry another number than the one it was given is not written at all.
TEST(Packers, ANumberThatCannotBeRoundedIsRefusedRatherThanWritten) {
    TJsonBodyPacker packer;
    packer.BeginPack();
    packer.AddFloat("x", 2);
    packer.SetValue("x", DBL_MAX);
    EXPECT_THROW(packer.EndPack(), EConvertError);

    TJsonBodyReader reader;
    reader.Open(R"({"fields":[["x","F",-3]],"rows":[[0.00001]]})");
    packer.BeginPack();
    packer.CopyFrom(reader);
    EXPECT_THROW(packer.EndPack(), EConvertError);
}

/// The rows of the body that the reader has open, each its "a" and its "b".
QString RowsOf(TJsonBodyReader& reader) {
    QStringList read;
    for (reader.First(); !reader.Eof(); reader.Next())
        read << reader.FieldByName("a").toString() + reader.FieldByName("b").toString();
    return read.join(' ');
}

/// What the module is handed of an answer line's body, as the connection and its reader pass it on.
QByteArray BodyOf(const TWireAnswer& answer) {
    TReplyReader reply;
    EXPECT_TRUE(reply.Open(answer.Reply()));
    EXPECT_EQ(reply.ReturnCode(), answer.Code);
    return reply.Body();
}

// Neither the line that a body came in nor a text that the body only borrows need stay for it to be read.
TEST(Packers, ABodyIsReadFromItsOwnCopyWhoeverOwnsItsBytes) {
    QByteArray line = R"({"id":7,"code":0,"body": {"fields":[["a","I"],["b","S",4]],"rows":[[1,"x"],[2,"y"]]}})";
    const auto answer = TWireAnswer::Parse(line);
    ASSERT_TRUE(answer);
    line.fill('x');  // the connection's buffer goes on to the next line

    TJsonBodyReader reader;
    reader.Open(BodyOf(*answer));
    EXPECT_EQ(RowsOf(reader), "1x 2y");

    auto borrowed = std::make_unique<std::string>(R"({"fields":[["a","I"],["b","S",4]],"rows":[[3,"z"],[4,"w"]]})");
    reader.Open(QByteArray::fromRawData(borrowed->data(), static_cast<qsizetype>(borrowed->size())));
    borrowed.reset();
    EXPECT_EQ(RowsOf(reader), "3z 4w");

    reader.Open(BodyOf(*answer));
    EXPECT_EQ(RowsOf(reader), "1x 2y");
    reader.Open("{");
    EXPECT_EQ(RowsOf(reader), "");
    EXPECT_EQ(reader.FieldCount(), 0);
}

// Answers were read by Qt's parser at first: what it made of a value that simdjson takes too must not change. A
// byte order mark is a character wherever it stands in a text, though Qt dropped one that began a text without escapes.
TEST(Packers, AValueReadsAsQtsParserReadsIt) {
    const QByteArrayList values =
        QByteArray(
            "0 -0 -0.0 7 1.0 1.5E+2 0.5 1E-2 2.50 9007199254740993 0.1234567890123456 1e18 1e19 9.3e18 "
            "9223372036854775807 9223372036854775808 -9223372036854775808 18446744073709551615 "
            "9.2233720368547758e18 -9.2233720368547758e18 123456789012345678.0 4503599627370496.5 1000000.01 "
            "true false null [1,\"a\",[null,2.5]] {\"x\":{\"y\":2},\"x\":3} \"\" \"申\\u0022600000\" "
            "\"a\\\"b\\\\申\\n\\/\\b\\f\\r\\t\" \"\\ud800\\udc00\" \"\\u0000z\" \"\xF0\x9F\x98\x80\" "
            "\"a\\n\xEF\xBB\xBF"
            "b\" \"\\ufeff\xEF\xBB\xBFx\"")
            .split(' ');
    TJsonBodyReader reader;
    for (const QByteArray& value : values) {
        const QByteArray line = R"({"id":1,"code":0,"body":{"fields":[["a","S",9]],"rows":[[)" + value + "]]}}";
        const auto answer = TWireAnswer::Parse(line);
        ASSERT_TRUE(answer) << value.toStdString();
        reader.Open(BodyOf(*answer));
        const QVariant expected = QJsonDocument::fromJson(line)["body"]["rows"][0][0].toVariant();
        const QVariant read = reader.FieldByName("a");
        EXPECT_EQ(read.typeId(), expected.typeId()) << value.toStdString();
        EXPECT_EQ(read, expected) << value.toStdString();
    }
    reader.Open(
        "{\"fields\":[[\"a\",\"S\",9]],\"rows\":[[\"a\\n\xEF\xBB\xBF"
        "b\"],[\"\xEF\xBB\xBF\"]]}");
    EXPECT_EQ(reader.FieldByName("a"), QStringView(u"a\n\uFEFFb").toString());
    reader.Next();
    EXPECT_EQ(reader.FieldByName("a"), QString(QChar(0xFEFF)));
}

TEST(Packers, ALineIsAnAnswerOnlyWhenSimdjsonTakesItAndItsPartsAreWhatTheyShouldBe) {
    const QByteArrayList refused = {
        "{}",
        R"({"id":1,"code":0} {})",
        QByteArray(2000, '[') + QByteArray(2000, ']'),
        R"({"id":1,"code":0,"body":{"rows":[[1.]]}})",
        R"({"id":1,"code":0,"body":{"rows":[["\x"]]}})",
        R"({"id":1,"code":0,"body":{"rows":[["\ud800"]]}})",
        R"({"id":1,"code":0,"body":{"rows":[[1e400]]}})",
        "{\"id\":1,\"code\":0,\"body\":{\"rows\":[[\"\xFF\"]]}}",
        R"({"id":1,"code":0,"body":{"rows":[1]}})",
        R"({"id":1,"code":0,"body":{"fields":{"a":1}}})",
        R"({"id":1,"code":0,"body":[]})",
        R"({"id":1.5,"code":0})",
        R"({"id":1,"code":"x"})",
        R"({"id":1,"code":2147483648})",
    };
    for (const QByteArray& line : refused) EXPECT_FALSE(TWireAnswer::Parse(line)) << line.left(60).toStdString();

    // Of two members of one name the last counts, and a name is what its characters say once its escapes are read.
    const auto answer = TWireAnswer::Parse(
        "{\"id\":7,\"code\":\"3\",\"\\u0069\xEF\xBB\xBF"
        "d\":8,\"body\":null,"
        "\"\\u0062ody\":{\"rows\":[[1]],\"rows\":[[2],[3]]}}");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Id, 7);
    EXPECT_EQ(answer->Code, 3);
    TJsonBodyReader reader;
    reader.Open(BodyOf(*answer));
    EXPECT_EQ(reader.RecordCount(), 2);
}

TEST(Packers, ReadingWhatAnAnswerLacksIsAnError) {
    TJsonBodyReader reader;
    reader.Open(R"({"fields":[["a","I"],["b","I"]],"rows":[[1]]})");
    EXPECT_EQ(reader.FieldByName("a"), 1);
    EXPECT_THROW(reader.FieldByName("b"), std::runtime_error);
    EXPECT_THROW(reader.FieldByName("c"), std::runtime_error);
    reader.Next();
    EXPECT_THROW(reader.FieldByName("a"), std::runtime_error);
}

TEST(Packers, AFieldIsFoundByItsNameHoweverTheAnswerWritesIt) {
    TJsonBodyReader reader;
    reader.Open(R"({"fields":[["\u0061","I"],["申","S",4],[7,"I"],["b"],["a","I"]],"rows":[[1,"x",2,"y",3]]})");
    EXPECT_EQ(reader.FieldName(0), "a");
    EXPECT_EQ(reader.FieldName(1), "申");
    EXPECT_EQ(reader.FieldByName("a"), 1);  // the first of that name
    EXPECT_EQ(reader.FieldByName("申"), "x");
    EXPECT_EQ(reader.FieldByName(""), 2);  // a name that is no text
    EXPECT_EQ(reader.FieldByName("b"), "y");
    EXPECT_THROW(reader.FieldByName("ab"), std::runtime_error);
    EXPECT_THROW(reader.FieldByName(QString::fromLatin1("\xE7\x94\xB3")), std::runtime_error);  // 申's bytes
}

TEST(Packers, EveryRowReadsBackAsItCame) {
    TJsonBodyReader reader;
    reader.Open(R"({"fields":[["v","S",9]],"rows":[[9007199254740993],[0.1234567890123456],["a\"b\\申\n"],[null],7]})");
    ASSERT_EQ(reader.RecordCount(), 5);
    EXPECT_EQ(reader.FieldByName("v"), Q_INT64_C(9007199254740993));
    reader.Next();
    EXPECT_EQ(reader.FieldByName("v"), 0.1234567890123456);
    reader.Next();
    EXPECT_EQ(reader.FieldByName("v"), "a\"b\\申\n");
    reader.Next();
    EXPECT_TRUE(reader.FieldByName("v").isNull());
    reader.Next();
    EXPECT_THROW(reader.FieldByName("v"), std::runtime_error);  // a row that is no row has no fields
    reader.First();
    EXPECT_EQ(reader.FieldByName("v"), Q_INT64_C(9007199254740993));
}

}  // namespace
}  // namespace vexa
