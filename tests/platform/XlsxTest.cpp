/*
 * Checks the reading of zipped XML workbooks, from locating the first worksheet to converting
 * single cells. Tests write either a complete workbook or its separate XML parts into the host
 * folder and read the result back as a worksheet. Damage to the file is expected to surface while
 * reading, as EWorkbookError, whereas a cell whose value cannot be converted throws EConvertError
 * only when it is asked for. The exact dates, limits and escapes are spelled out in the tables.
 */
#include "platform/Paths.h"
#include "platform/workbook/Workbook.h"
#include "support/Files.h"
#include "support/Testing.h"
#include "support/Workbooks.h"

namespace vexa::test {
namespace {

TEST(Worksheet, ACellReadsAsTextIntegerOrNumberOrDoesNotConvert) {
    const std::nullopt_t none = std::nullopt;
    // 0.07 * 100 is slightly more than 7: Number keeps the exact double, while Text and Integer
    // give 7. Integer refuses a fraction and a value beyond int, and empty or blank cells count as
    // zero.
    const struct {
        QVariant Cell;
        QString Text;
        std::optional<int> Integer;
        std::optional<double> Number;
    } cases[] = {
        {10000001, "10000001", 10000001, 10000001},
        {1e7, "10000000", 10000000, 1e7},
        {1234567890123456LL, "1234567890123456", none, 1234567890123456},
        {-0.0865, "-0.0865", none, -0.0865},
        {0.07 * 100, "7", 7, 0.07 * 100},
        {"000001", "000001", 1, 1},
        {" 14.0 ", " 14.0 ", 14, 14},
        {"<十四>", "<十四>", none, none},
        {{}, "", 0, 0},
        {" ", " ", 0, 0},
    };
    std::vector<QVariantList> rows;
    // The values go into column 2 behind an empty cell, so the reader must keep the column's
    // position.
    for (const auto& c : cases) rows.push_back({{}, c.Cell});
    WriteWorkbook(HostDir() + "申请.xls", rows);  // the suffix does not decide

    const TWorksheet sheet = ReadFirstWorksheet(HostDir() + "申请.xls");
    // Turns a refused conversion into an empty optional, so that one comparison covers both
    // outcomes. An int widens to double without loss.
    const auto converted = [&](auto read, int row) -> std::optional<double> {
        try {
            return (sheet.*read)(row, 2);
        } catch (const EConvertError&) {
            return std::nullopt;
        }
    };
    int row = 0;
    for (const auto& c : cases) {
        // Rows count from 1; the increment here also sets the row for the two checks below.
        EXPECT_EQ(sheet.Text(++row, 2), c.Text);
        EXPECT_EQ(converted(&TWorksheet::Integer, row), c.Integer) << c.Text;
        EXPECT_EQ(converted(&TWorksheet::Number, row), c.Number) << c.Text;
    }
}

TWorksheet Read(const TWorkbookParts& parts) {
    WriteWorkbookParts(HostDir() + "a.xlsx", parts);
    return ReadFirstWorksheet(HostDir() + "a.xlsx");
}

TEST(Xlsx, TheFirstWorksheetIsFoundByTabOrderAndRelationships) {
    // The chart's tab is skipped and the next one, z, wins, although sheet1 has the lower sheetId
    // and comes first among the relationships. Targets starting with a slash count from the root,
    // others from the workbook's folder b. Part names match despite different case and a
    // backslash. The empty first string still takes index 0, so index 1 is the text.
    const TWorksheet sheet = Read({
        {"_rels/.rels", R"(<Relationships><Relationship Id="1" Type="x/officeDocument" Target="/b/Book.xml"/>
            </Relationships>)"},
        {"b/book.xml", R"(<x:workbook xmlns:x="x" xmlns:r="r"><x:sheets>
            <x:sheet r:id="chart"/><x:sheet sheetId="2" r:id="z"/><x:sheet sheetId="1" r:id="a"/>
            </x:sheets></x:workbook>)"},
        {"b/_rels/book.xml.rels", R"(<Relationships>
            <Relationship Id="a" Type="x/worksheet" Target="sheet1.xml"/>
            <Relationship Id="chart" Type="x/chartsheet" Target="chart.xml"/>
            <Relationship Id="s" Type="x/sharedStrings" Target="../strings.xml"/>
            <Relationship Id="z" Type="x/worksheet" Target="/c/sheet2.xml"/></Relationships>)"},
        {"strings.xml", "<sst><si/><si><t>资产账号</t></si></sst>"},
        {"b/sheet1.xml", "<worksheet/>"},
        {"c\\sheet2.xml", R"(<worksheet><sheetData><row><c t="s"><v>1</v></c></row></sheetData></worksheet>)"},
    });
    EXPECT_EQ(sheet.Text(1, 1), "资产账号");
}

TEST(Xlsx, EachKindOfCellGivesItsValue) {
    // Escapes of the form _x0031_ stand for one character. _x005F_ is an underscore, which must
    // not start another escape: _x005F_x0041_ stays _x0041_. _x+041_ has no four hex digits and
    // stays too. Phonetic text and the blank between runs are left out. 32767 characters are the
    // most that Excel allows in a cell.
    const std::pair<QString, QString> cases[] = {
        {"<c><f>A2*2</f><v>1.0000001E7</v></c>", "10000001"},
        {R"(<c t="str"><f>A2</f><v>00_x0031_</v></c>)", "001"},
        {R"(<c t="str"><f>A2</f><v/></c>)", ""},
        {R"(<c t="b"><v>1</v></c>)", "TRUE"},
        {R"(<c t="d"><v>2024-01-31</v></c>)", "45322"},
        {"<c><is><r><rPr><b/></rPr><t>证券</t></r> <r><t>代码</t></r><rPh><t>zq</t></rPh></is></c>", "证券代码"},
        {"<c><is><t>a&amp;<![CDATA[<b>]]>_x000D__x005F_x0041__x+041_</t></is></c>", "a&<b>\r_x0041__x+041_"},
        {"<c><is><t>" + QString(32767, u'证') + "</t></is></c>", QString(32767, u'证')},
    };
    for (const auto& [cell, text] : cases) EXPECT_EQ(Read(WorkbookParts("<row>" + cell + "</row>")).Text(1, 1), text);
}

TEST(Xlsx, AnIsoDateIsTheNumberOfItsDayAndATimeTheFractionOfADay) {
    // The two calendars differ by 1462 days from March 1900 on, as in 45322 - 43860, but by 1461
    // before, because of the extra day. Times without a date are the same in both.
    const struct {
        QString Value;
        double In1900, In1904;  // as openpyxl's to_excel gives them
    } cases[] = {
        {"2024-01-31", 45322, 43860},
        {"2024-01-31T12:00:00", 45322.5, 43860.5},
        {"2024-01-31T23:59:59.999", 45322.999999988424, 43860.999999988424},
        {"1900-03-01", 61, -1401},
        {"1900-02-28", 59, -1402},  // Excel's 1900 has a 29 February
        {"1900-01-01", 1, -1460},
        {"1899-12-31", 0, -1461},
        {"13:45", 0.5729166666666666, 0.5729166666666666},
        {"T06:00:00.5Z", 0.250005787037037, 0.250005787037037},
        // The offset from UTC is left aside, as Z is: the date and time are read as they are written.
        {"2024-01-05T12:00:00Z", 45296.5, 43834.5},
        {"2024-01-05T12:00:00+08:00", 45296.5, 43834.5},
        {"2024-01-05T12:00:00-05:00", 45296.5, 43834.5},
        {"2024-01-05T12:00:00+0800", 45296.5, 43834.5},
        {"2024-01-05T12:00+08", 45296.5, 43834.5},
        {"2024-01-05T12:00:00.5-05:30", 45296.500005787035, 43834.500005787035},
        {"2024-01-05+08:00", 45296, 43834},
        {"12:00-00:00", 0.5, 0.5},
    };
    for (const bool in1904 : {false, true}) {
        QString row;
        for (const auto& c : cases) row += R"(<c t="d"><v>)" + c.Value + "</v></c>";
        TWorkbookParts parts = WorkbookParts("<row>" + row + "</row>");
        // The workbook's setting is what switches the calendar; the cells remain identical.
        if (in1904) parts["xl/workbook.xml"].replace("<sheets>", R"(<workbookPr date1904="1"/><sheets>)");
        const TWorksheet sheet = Read(parts);
        int column = 0;
        for (const auto& c : cases) EXPECT_EQ(sheet.Number(1, ++column), in1904 ? c.In1904 : c.In1900) << c.Value;
    }

    // Months, days and offsets need their full digits, an hour of 24 is refused even in an offset,
    // and nothing may follow the zone.
    for (const char* value : {"2024-02-30", "2024-1-31", "24:00", "12:60", "2024-01-31T", "Z", "31.01.2024", "+08:00",
                              "2024-01-31T12:00+8:00", "2024-01-31T12:00+080", "2024-01-31T12:00+08:",
                              "2024-01-31T12:00+24:00", "2024-01-31T12:00+08:60", "2024-01-31T12:00+08:00Z",
                              "2024-01-31T12:00Z+08:00", "2024-01-31T12:00 +08:00", "2024-01-31T12:00+08:00:00"}) {
        EXPECT_THROW(Read(WorkbookParts(QString(R"(<row><c t="d"><v>%1</v></c></row>)").arg(value))), EWorkbookError)
            << value;
    }
}

TEST(Xlsx, AnErrorOrAFormulaWithoutAResultDoesNotConvert) {
    // An empty result counts as missing here, while a formula marked t="str" with the same empty
    // element gives an empty text.
    const TWorksheet sheet = Read(WorkbookParts(R"(<row><c t="e"><v>#N/A</v></c><c><f>1+1</f><v/></c></row>)"));
    for (const int column : {1, 2}) {
        EXPECT_THROW(sheet.Text(1, column), EConvertError);
        EXPECT_THROW(sheet.Integer(1, column), EConvertError);
        EXPECT_THROW(sheet.Number(1, column), EConvertError);
    }
}

TEST(Xlsx, CellsLieWhereTheySayOrFollowOnAndOnlyValuesCountAsUsed) {
    // AB is 1 * 26 + 2 = 28; the next cell without a reference follows at 29, and the next row at
    // 4. The declaration xmlns:r must not be taken for the reference r. The last cell of Excel's
    // grid has a style but no value, so it does not enlarge the sheet.
    const TWorksheet sheet = Read(WorkbookParts(R"(
        <row r="3"><c xmlns:r="r" r="AB3"><v>1</v></c><c><v>2</v></c></row>
        <row><c><v>3</v></c></row>
        <row r="1048576"><c r="XFD1048576" s="1"/></row>)"));
    EXPECT_EQ(sheet.Integer(3, 28), 1);
    EXPECT_EQ(sheet.Integer(3, 29), 2);
    EXPECT_EQ(sheet.Integer(4, 1), 3);
    EXPECT_EQ(sheet.RowCount(), 4);
    EXPECT_EQ(sheet.ColumnCount(), 29);
    const std::pair<int, int> columns[] = {{0, 0}, {1, 0}, {3, 29}, {4, 1}, {5, 0}};  // row, its last column
    for (const auto& [row, count] : columns) EXPECT_EQ(sheet.ColumnCount(row), count) << row;
}

TEST(Xlsx, WhatIsDamagedOrOversizedIsRefused) {
    // The references would overflow a column number, name row 0, or leave no int for the row that
    // follows. The last two are well-formed XML, refused for their depth of nesting and the length
    // of an attribute.
    for (const QString& rows : QStringList{
             "<row><c><v>1</v></c>",
             "<row><c><v>1,5</v></c></row>",
             R"(<row><c t="s"><v>0</v></c></row>)",
             R"(<row><c r="ZZZZZZZZ1"><v>1</v></c></row>)",
             R"(<row><c r="A0"><v>1</v></c></row>)",
             R"(<row r="2147483647"/><row/>)",
             QString("<a>").repeated(100) + QString("</a>").repeated(100),
             "<row a='" + QString(300'000, 'a') + "'/>",
         }) {
        EXPECT_THROW(Read(WorkbookParts(rows)), EWorkbookError) << rows.left(60);
    }

    TWorkbookParts parts = WorkbookParts("");
    parts["xl/sheet.xml"].prepend(R"(<!DOCTYPE worksheet [<!ENTITY a "b">]>)");
    EXPECT_THROW(Read(parts), EWorkbookError);

    parts = WorkbookParts("");
    // Blanks after the root element are legal XML, so the 64 MiB of them can be refused only for
    // their size.
    parts["xl/sheet.xml"].append(QString(64 << 20, ' '));
    EXPECT_THROW(Read(parts), EWorkbookError);
}

TEST(Xlsx, AChangedByteNeverGivesAnotherValue) {
    const QString path = HostDir() + "a.xlsx";
    WriteWorkbook(path, {{10000001}});
    const QByteArray whole = ReadFile(path);
    for (int at = 0; at < whole.size(); ++at) {
        QByteArray changed = whole;
        // Flips one bit in each byte in turn. Some bytes do not affect the content, so the value
        // may still be read, but then it must be the same; otherwise the file must be refused.
        changed[at] ^= 1;
        WriteFile(path, changed);
        try {
            EXPECT_EQ(ReadFirstWorksheet(path).Text(1, 1), "10000001") << at;
        } catch (const EWorkbookError&) {
        }
    }
}

TEST(Workbook, AFileThatIsNoWorkbookCannotBeRead) {
    WriteFile(HostDir() + "empty.xls", "");
    WriteFile(HostDir() + "text.xls", "a,b\r\n1,2\r\n");
    // Covers an empty file, plain text under a workbook's suffix, a file that does not exist and
    // the folder itself; each gives the same message.
    for (const char* name : {"empty.xls", "text.xls", "none.xls", "."}) {
        EXPECT_THAT([&] { ReadFirstWorksheet(HostDir() + name); },
                    testing::ThrowsMessage<EWorkbookError>(testing::StrEq("文件读取失败，请检查！")));
    }
}

}  // namespace
}  // namespace vexa::test
