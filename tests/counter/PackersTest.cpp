#include "counter/Packers.h"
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

// The body of the answer line checked last is read from what that check found; any other is read afresh.
TEST(Packers, ABodyReadsAlikeWhetherItsAnswerLineWasCheckedLastOrNot) {
    QByteArray line = R"({"id":7,"code":0,"body": {"fields":[["a","I"],["b","S",4]],"rows":[[1,"x"],[2,"y"]]}})";
    const auto answer = TWireAnswer::Parse(line);
    ASSERT_TRUE(answer);
    line.fill('x');  // the connection's buffer goes on to the next line
    const QByteArray other = R"({"fields":[["a","I"],["b","S",4]],"rows":[[3,"z"],[4,"w"]]})";
    ASSERT_EQ(other.size(), answer->Body.size());

    TJsonBodyReader reader;
    const auto rows = [&](const QByteArray& body) {
        reader.Open(body);
        QStringList read;
        for (; !reader.Eof(); reader.Next())
            read << reader.FieldByName("a").toString() + reader.FieldByName("b").toString();
        return read.join(' ');
    };
    EXPECT_EQ(rows(answer->Body), "1x 2y");
    EXPECT_EQ(rows(other), "3z 4w");
    EXPECT_EQ(rows(answer->Body), "1x 2y");
    EXPECT_EQ(rows("{"), "");
    EXPECT_EQ(reader.FieldCount(), 0);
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
