/*
 * Builds old binary Excel workbooks in memory and checks what the worksheet reader makes of them.
 * Small helpers pack numbers into records, records into a workbook stream, and that stream into a
 * compound file, which Read writes to disk and reads back. Most tests vary the cells, the version
 * or the code page and compare the first row's texts. Others damage a sound file and expect a
 * refusal. A few read stored Excel 95 workbooks instead of built ones.
 */
#include <QtEndian>

#include "platform/Gbk.h"
#include "platform/Paths.h"
#include "platform/workbook/Workbook.h"
#include "support/Files.h"
#include "support/Testing.h"

namespace vexa::test {
namespace {

// Casts each value to T and lays them end to end in little-endian order, so Packed<quint16>(1, 2)
// gives 01 00 02 00. Values too large for T are cut without notice. The bytes are copied out of
// the local array.
template <class T>
QByteArray Packed(auto... values) {
    const T numbers[] = {qToLittleEndian(static_cast<T>(values))...};
    return {reinterpret_cast<const char*>(numbers), sizeof numbers};
}

// fromHex skips characters that are no hex digits, so blanks in the digits merely group the
// fields.
QByteArray Hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

QByteArray Wide(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) bytes += Packed<quint16>(c.unicode());
    return bytes;
}

// A record is its id, the size of its body and the body, the first two in 16 bits each. The body
// must therefore stay below 65536 bytes.
QByteArray Record(int id, const QByteArray& body = {}) {
    return Packed<quint16>(id, body.size()) + body;
}

/// A cell of the first row.
QByteArray Cell(int id, int column, const QByteArray& value) {
    // The file counts rows and columns from 0 and the tests from 1, hence column - 1. The last 0
    // is the cell's format index.
    return Record(id, Packed<quint16>(0, column - 1, 0) + value);
}

// Wraps records between a begin and an end record. Kind 0x05 holds the workbook's globals, 0x10 a
// worksheet and 0x20 a chart; version 0x600 is BIFF8, the format of Excel 97 and later.
QByteArray Section(int kind, const QByteArray& records, int version = 0x600) {
    return Record(0x809, Packed<quint16>(version, kind)) + records + Record(0x0A);
}

constexpr int kBiff5 = 0x500;

/// Three tabs: a chart, the worksheet with these cells, and an empty worksheet that comes before it in the stream.
/// The worksheets have the workbook's version unless another is given. BIFF5 names its tabs in 8-bit texts.
QByteArray Stream(const QByteArray& cells, const QByteArray& globals = {}, int version = 0x600, int sheetVersion = 0) {
    sheetVersion = sheetVersion ? sheetVersion : version;
    const QByteArray empty = Section(0x10, {}, sheetVersion);
    // Each tab record holds the absolute position of its sheet, which depends on the size of the
    // globals that contain it. Positions have a fixed width, so a first pass with size 0 yields
    // the right size for the second.
    const auto head = [&](qsizetype size) {
        const auto tab = [&](qsizetype at, int kind) {
            // BIFF8 puts a flag byte between the length and the characters, where 0 means one byte
            // per character; BIFF5 has no such byte.
            const QByteArray name = version == kBiff5 ? Packed<quint8>(1, 'S') : Packed<quint8>(1, 0, 'S');
            return Record(0x85, Packed<quint32>(at) + Packed<quint8>(0, kind) + name);
        };
        // The tab order is chart, filled sheet, empty sheet, while the empty sheet comes first in
        // the stream. A reader that went by stream position would find no cells.
        return Section(0x05, tab(0, 2) + tab(size + empty.size(), 0) + tab(size, 0) + globals, version);
    };
    return head(head(0).size()) + empty + Section(0x10, cells, sheetVersion);
}

/// A BIFF5 text: its length in bytes, then its bytes.
QByteArray Bytes(const QByteArray& bytes) {
    return Packed<quint16>(bytes.size()) + bytes;
}

QByteArray CodePage(int codePage) {
    return Record(0x42, Packed<quint16>(codePage));
}

// Sector 0 is the table, 1 the directory and 2 the mini table. The stream, or the mini stream, follows.
constexpr int kTable = 512;
constexpr int kDirectory = 1024;
constexpr int kEndOfChain = -2;

// Wraps a stream in a compound file with a 512-byte header and 512-byte sectors. Streams under
// 4096 bytes live in the mini stream, in sectors of 64 bytes. The single table sector has 128
// links, 3 of them taken, so a stream may have at most 125 sectors, or 64000 bytes.
QByteArray CompoundFile(const QByteArray& stream) {
    // Links each sector of the stream to the next. For 1100 bytes from sector 3 in sectors of 512,
    // the links are 4, 5 and the end mark.
    const auto chain = [&](int first, int sectorSize) {
        QByteArray links;
        for (int i = 1; i * sectorSize < stream.size(); ++i) links += Packed<qint32>(first + i);
        return links + Packed<qint32>(kEndOfChain);
    };
    // An entry takes 128 bytes: 68 for the name and the fields after it, then the left, right and
    // child links up to byte 116, then the first sector and the size.
    const auto entry = [&](const QString& name, int right, int child, int first) {
        return Wide(name).leftJustified(68, 0) + Packed<qint32>(-1, right, child).leftJustified(48, 0) +
               Packed<qint32>(first, stream.size(), 0);
    };
    // Fills with FF, which marks unused links, and cuts whatever exceeds one sector.
    const auto sector = [](const QByteArray& bytes) { return bytes.leftJustified(512, '\xFF', true); };
    // The directory holds a decoy: Workbook lies inside the storage Embedded, while the real
    // stream is WORKBOOK at the top level. The reader must ignore case and must not descend into
    // storages. The last expression picks mini sector 0 or ordinary sector 3 by the same 4096
    // bytes as the header states.
    return sector(Hex("D0CF11E0A1B11AE1").leftJustified(24, 0) + Packed<quint16>(0x3E, 3, 0xFFFE, 9, 6, 0, 0, 0) +
                  Packed<qint32>(0, 1, 1, 0, 4096, 2, 1, kEndOfChain, 0, 0)) +
           sector(Packed<qint32>(-3, kEndOfChain, kEndOfChain) + chain(3, 512)) +
           sector(entry("Root Entry", -1, 2, 3) + entry("Workbook", -1, -1, -1) + entry("Embedded", 3, 1, 0) +
                  entry("WORKBOOK", -1, -1, stream.size() < 4096 ? 0 : 3)) +
           sector(chain(0, 64)) + stream;
}

TWorksheet Read(const QByteArray& file) {
    WriteFile(HostDir() + "a.xls", file);
    return ReadFirstWorksheet(HostDir() + "a.xls");
}

QStringList FirstRow(const TWorksheet& sheet) {
    QStringList texts;
    for (int column = 1; column <= sheet.ColumnCount(); ++column) texts += sheet.Text(1, column);
    return texts;
}

TEST(Xls, EachKindOfCellGivesItsValueInASmallFileAndInALargeOne) {
    // In the packed numbers, bit 0 means divide by 100 and bit 1 means integer: -865 * 4 + 3 is
    // -8.65. Without bit 1 the value is the upper half of a double, so 3FF80000 is 1.5 and
    // 3FF80001 is 0.015. A formula result ending in FFFF is no number: its first byte announces a
    // text in a later record (0), a boolean (1) or an empty text (3). The nested chart's 99 must
    // not overwrite column 1.
    const QByteArray cells =
        Cell(0x203, 1, Packed<double>(0.0865)) + Cell(0x27E, 2, Packed<qint32>(10000001 * 4 + 2)) +
        Cell(0xBD, 3, Packed<qint32>(-865 * 4 + 3) + Hex("0000 0000F83F  0000 0100F83F  0400")) +
        Cell(0x204, 6, Hex("0300 00") + "007") + Cell(0x205, 7, Hex("01 00")) + Cell(0x06, 8, Packed<double>(14)) +
        Cell(0x06, 9, Hex("000000000000FFFF")) + Record(0x4BC) + Record(0x207, Hex("0200 01") + Wide("上海")) +
        Cell(0x06, 10, Hex("010000000000FFFF")) + Cell(0x06, 12, Hex("030000000000FFFF")) + Cell(0x201, 13, {}) +
        Section(0x20, Cell(0x203, 1, Packed<double>(99))) + Cell(0xD6, 11, Hex("0100 00 41 0000"));
    // The 5000 bytes of filler push the stream over 4096 bytes, so the same cells are read once
    // through mini sectors and once through ordinary ones.
    for (const int padding : {0, 5000}) {
        const TWorksheet sheet = Read(CompoundFile(Stream(Record(0xEC, QByteArray(padding, 0)) + cells)));
        // Columns 12 and 13 hold an empty text and a blank cell, which do not widen the sheet.
        EXPECT_EQ(FirstRow(sheet), QStringList({"0.0865", "10000001", "-8.65", "1.5", "0.015", "007", "TRUE", "14",
                                                "上海", "FALSE", "A"}));
        EXPECT_EQ(sheet.RowCount(), 1);
    }
}

TEST(Xls, EachKindOfCellOfAnExcel95WorkbookGivesItsValueInItsCodePage) {
    const QByteArray code = ToGbk("代码");
    // Texts here have no flag byte and are in the code page. The last one is split after 3 of its
    // 4 bytes, so the parts must be joined before decoding. Since column 14 has a value, the empty
    // columns 12 and 13 now show up in the row.
    const QByteArray cells =
        Cell(0x203, 1, Packed<double>(0.0865)) + Cell(0x27E, 2, Packed<qint32>(10000001 * 4 + 2)) +
        Cell(0xBD, 3, Packed<qint32>(-865 * 4 + 3) + Hex("0000 0000F83F  0000 0100F83F  0400")) +
        Cell(0x204, 6, Bytes(ToGbk("上海"))) + Cell(0x205, 7, Hex("01 00")) + Cell(0x06, 8, Packed<double>(14)) +
        Cell(0x06, 9, Hex("000000000000FFFF")) + Record(0x4BC) + Record(0x207, Bytes(ToGbk("证券"))) +
        Cell(0x06, 10, Hex("010000000000FFFF")) + Cell(0x06, 12, Hex("030000000000FFFF")) + Cell(0x201, 13, {}) +
        Section(0x20, Cell(0x203, 1, Packed<double>(99))) + Cell(0xD6, 11, Bytes("A") + Hex("01 0001")) +
        Cell(0x204, 14, Packed<quint16>(code.size()) + code.left(3)) + Record(0x3C, code.mid(3));  // cut in a character
    for (const int padding : {0, 5000}) {
        const TWorksheet sheet =
            Read(CompoundFile(Stream(Record(0xEC, QByteArray(padding, 0)) + cells, CodePage(936), kBiff5)));
        EXPECT_EQ(FirstRow(sheet), QStringList({"0.0865", "10000001", "-8.65", "1.5", "0.015", "上海", "TRUE", "14",
                                                "证券", "FALSE", "A", "", "", "代码"}));
        EXPECT_EQ(sheet.RowCount(), 1);
    }
}

TEST(Xls, AnExcel95WorkbookIsInCodePage1252UnlessItSaysOtherwise) {
    // The bytes differ in meaning by code page: 80 is € in 1252 but Ä on the Macintosh, and 9C is
    // œ or ú. One text sits in a cell, the other is a formula's result, so both paths must use the
    // code page.
    const QByteArray cells = Cell(0x204, 1, Bytes("\x80 caf\xE9")) + Cell(0x06, 2, Hex("000000000000FFFF")) +
                             Record(0x207, Bytes("\x9Cuvre"));
    const std::pair<QByteArray, QStringList> cases[] = {
        {{}, {"€ café", "œuvre"}},
        {CodePage(1252), {"€ café", "œuvre"}},
        {CodePage(10000), {"Ä cafÈ", "úuvre"}},  // a Macintosh's
        {CodePage(32768), {"Ä cafÈ", "úuvre"}},  // the same, as Excel for the Macintosh writes it
    };
    for (const auto& [globals, texts] : cases) {
        EXPECT_EQ(FirstRow(Read(CompoundFile(Stream(cells, globals, kBiff5)))), texts) << globals.toHex().data();
    }
    // Excel 97 writes the worksheets of an Excel 95 workbook with its own version.
    EXPECT_EQ(FirstRow(Read(CompoundFile(Stream(cells, {}, kBiff5, 0x600)))), cases[0].second);

    // In code page 1200, UTF-16, gnumeric writes a text of ASCII characters with one byte each.
    for (const int codePage : {1200, 950, 0})
        EXPECT_THROW(Read(CompoundFile(Stream(cells, CodePage(codePage), kBiff5))), EWorkbookError) << codePage;
}

// Runs to the width of the whole sheet, so a shorter row ends in empty texts.
QStringList Row(const TWorksheet& sheet, int row) {
    QStringList texts;
    for (int column = 1; column <= sheet.ColumnCount(); ++column) texts += sheet.Text(row, column);
    return texts;
}

// The workbooks that gnumeric writes as Excel 95 did (scripts/make-excel95), each with a second sheet that is not read.

TEST(Excel95, AWorkbookInGbkGivesItsTextsNumbersAndFormulaResults) {
    const TWorksheet sheet = ReadFirstWorksheet(EXCEL95_FOLDER "gbk.xls");
    EXPECT_EQ(Row(sheet, 1), QStringList({"资产账号", "证券代码", "café", "000001", ""}));
    EXPECT_EQ(Row(sheet, 2), QStringList({"0.0865", "10000001", "-8.65", "TRUE", "1234567890123456"}));
    EXPECT_EQ(sheet.Integer(3, 1), 20000002);         // =B2*2
    EXPECT_EQ(sheet.Text(3, 2), "上海");              // ="上"&"海"
    EXPECT_EQ(sheet.Text(3, 3), "TRUE");              // =B2>1
    EXPECT_THROW(sheet.Number(3, 4), EConvertError);  // =1/0
    EXPECT_EQ(sheet.Text(3, 5), "");                  // =""
    EXPECT_EQ(sheet.RowCount(), 3);
}

TEST(Excel95, AWorkbookInCodePage1252GivesItsTextsNumbersAndFormulaResults) {
    const TWorksheet sheet = ReadFirstWorksheet(EXCEL95_FOLDER "western.xls");
    EXPECT_EQ(Row(sheet, 1), QStringList({"Straße", "café crème", "€ 100", "œuvre"}));
    EXPECT_EQ(Row(sheet, 2), QStringList({"1.5", "42", "-0.25", "FALSE"}));
    EXPECT_EQ(Row(sheet, 3), QStringList({"Zoë!", "43.5", "", ""}));  // ="Zoë"&"!", =A2+B2
    EXPECT_EQ(sheet.RowCount(), 3);
}

TEST(Excel95, AnEncryptedWorkbookIsRefused) {
    EXPECT_THAT([] { ReadFirstWorksheet(EXCEL95_FOLDER "encrypted.xls"); },
                testing::ThrowsMessage<EWorkbookError>(testing::StrEq("文件读取失败，请检查！")));
}

TEST(Xls, SharedStringsRunOnAcrossRecordsAndChangeTheirWidth) {
    // The first string has 4 characters: "ab" in single bytes, then, after the record break, a new
    // flag byte and two wide ones. The second has flags 0C, for one formatting run of 4 bytes and
    // 3 phonetic bytes; the run is split 1 + 3, and no flag byte precedes its rest. The third
    // breaks before its first character, and the new flag byte replaces the announced width.
    const QByteArray strings = Record(0xFC, Packed<qint32>(3, 3) + Hex("0400 00") + "ab") +
                               Record(0x3C, Hex("01") + Wide("证券") + Hex("0100 0C 0100 03000000") + "c" + Hex("00")) +
                               Record(0x3C, Hex("000000 010203")) +  // the rest of its formatting and phonetic runs
                               Record(0x3C, Hex("0100 01")) + Record(0x3C, Hex("00") + "d");
    QByteArray cells;
    for (const int index : {0, 1, 2}) cells += Cell(0xFD, index + 1, Packed<qint32>(index));
    EXPECT_EQ(FirstRow(Read(CompoundFile(Stream(cells, strings)))), QStringList({"ab证券", "c", "d"}));
}

TEST(Xls, AnErrorDoesNotConvert) {
    // An error cell does not stop the workbook from being read; it throws only when its value is
    // asked for. Both the plain cell and the formula result carry error code 07.
    const TWorksheet sheet =
        Read(CompoundFile(Stream(Cell(0x205, 1, Hex("07 01")) + Cell(0x06, 2, Hex("020007000000FFFF")))));
    EXPECT_THROW(sheet.Text(1, 1), EConvertError);
    EXPECT_THROW(sheet.Number(1, 2), EConvertError);
}

TEST(Xls, WhatIsEncryptedOlderOrDamagedIsRefused) {
    const QByteArray number = Cell(0x203, 1, Packed<double>(1));
    const QByteArray sound = CompoundFile(Stream(number));
    // Overwrites 4 bytes of a copy. The sound file is read first, so a refusal below comes from
    // the change and not from the builder.
    const auto patched = [&](int at, qint32 value) { return QByteArray(sound).replace(at, 4, Packed<qint32>(value)); };
    ASSERT_EQ(Read(sound).Integer(1, 1), 1);

    // In "lost formula text" another cell comes before the text that the formula announced. The
    // loops make the directory's sector follow itself and the third directory entry its own right
    // neighbour. Byte 44 of the header counts the table sectors, and -1 makes that count enormous.
    const std::pair<const char*, QByteArray> cases[] = {
        {"encrypted", CompoundFile(Stream(number, Record(0x2F)))},
        {"encrypted Excel 95", CompoundFile(Stream(number, Record(0x2F, Hex("34127856")), kBiff5))},
        {"Excel 4.0 version", CompoundFile(Stream(number, {}, 0x400))},
        {"Excel 4.0 worksheet", CompoundFile(Stream(number, {}, kBiff5, 0x400))},
        {"Excel 4.0 record", CompoundFile(Record(0x409, Packed<quint16>(0, 0x10, 0)) + number + Record(0x0A))},
        {"Excel 4.0 file", Record(0x409, Packed<quint16>(0, 0x10, 0)) + number + Record(0x0A)},
        {"no such string", CompoundFile(Stream(Cell(0xFD, 1, Packed<qint32>(0))))},
        {"short text", CompoundFile(Stream(Cell(0x204, 1, Hex("0900 00") + "007") + number))},
        {"short Excel 95 text",
         CompoundFile(Stream(Cell(0x204, 1, Bytes("007").replace(0, 1, "\x09")) + number, {}, kBiff5))},
        {"Excel 95 shared string",
         CompoundFile(Stream(Cell(0xFD, 1, Packed<qint32>(0)),
                             Record(0xFC, Packed<qint32>(1, 1) + Hex("0100 00") + "a"), kBiff5))},
        {"lost formula text",
         CompoundFile(Stream(Cell(0x06, 1, Hex("000000000000FFFF")) + number + Record(0x207, Hex("0100 00") + "a")))},
        {"not a number", CompoundFile(Stream(Cell(0x203, 1, Hex("000000000000F87F"))))},
        {"loop of sectors", patched(kTable + 4, 1)},
        {"loop of entries", patched(kDirectory + 2 * 128 + 72, 2)},
        {"huge table", patched(44, -1)},
    };
    for (const auto& [what, file] : cases) EXPECT_THROW(Read(file), EWorkbookError) << what;
    // The stream runs to the last byte of the file without padding, so each of these shorter
    // lengths loses something needed.
    for (int size = 0; size < sound.size(); size += 7) EXPECT_THROW(Read(sound.left(size)), EWorkbookError) << size;
}

TEST(Xls, AChangedByteIsReadOrRefusedAndNeverReadPastItsFile) {
    // Unlike a zip, nothing here carries a checksum, so a changed byte may well change a value; what it must never do
    // is take the reader outside what it was given. The sanitizers' run sees every stray read.
    const QByteArray strings = Record(0xFC, Packed<qint32>(2, 2) + Hex("0400 00") + "ab") +
                               Record(0x3C, Hex("01") + Wide("证券") + Hex("0100 00") + "c");
    const QByteArray numbers = Cell(0x27E, 2, Packed<qint32>(10000001 * 4 + 2)) +
                               Cell(0xBD, 3, Packed<qint32>(-865 * 4 + 3) + Hex("0000 0000F83F  0300")) +
                               Cell(0x06, 5, Hex("000000000000FFFF"));
    const struct {
        QByteArray Cells, Globals;
        int Version;
    } workbooks[] = {
        {Cell(0xFD, 1, Packed<qint32>(0)) + numbers + Record(0x207, Hex("0200 01") + Wide("上海")), strings, 0x600},
        {Cell(0x204, 1, Bytes(ToGbk("ab证券"))) + numbers + Record(0x207, Bytes(ToGbk("上海"))), CodePage(936), kBiff5},
    };
    for (const auto& [cells, globals, version] : workbooks) {
        for (const int padding : {0, 5000}) {
            const QByteArray sound =
                CompoundFile(Stream(Record(0xEC, QByteArray(padding, 0)) + cells, globals, version));
            ASSERT_EQ(FirstRow(Read(sound)).first(), "ab证券");
            // Tries each byte of the small file, but only every fifth of the padded one to limit
            // the number of reads.
            for (int at = 0; at < sound.size(); at += padding == 0 ? 1 : 5) {
                QByteArray changed = sound;
                // Flips the highest and lowest bit, so 00 becomes 81: a size or position changes
                // both slightly and strongly.
                changed[at] = static_cast<char>(changed[at] ^ 0x81);
                try {
                    const TWorksheet sheet = Read(changed);
                    // A changed column number can make the sheet very wide, hence the cap of 8.
                    // Exceptions other than the two caught here fail the test.
                    for (int column = 1; column <= std::min(sheet.ColumnCount(), 8); ++column) {
                        try {
                            sheet.Text(1, column);
                        } catch (const EConvertError&) {
                        }
                    }
                } catch (const EWorkbookError&) {
                }
            }
        }
    }
}

}  // namespace
}  // namespace vexa::test
