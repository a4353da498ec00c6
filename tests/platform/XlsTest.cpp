#include <QtEndian>

#include "platform/Paths.h"
#include "platform/workbook/Workbook.h"
#include "support/Files.h"
#include "support/Testing.h"

namespace vexa::test {
namespace {

template <class T>
QByteArray Packed(auto... values) {
    const T numbers[] = {qToLittleEndian(static_cast<T>(values))...};
    return {reinterpret_cast<const char*>(numbers), sizeof numbers};
}

QByteArray Hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

QByteArray Wide(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) bytes += Packed<quint16>(c.unicode());
    return bytes;
}

QByteArray Record(int id, const QByteArray& body = {}) {
    return Packed<quint16>(id, body.size()) + body;
}

/// A cell of the first row.
QByteArray Cell(int id, int column, const QByteArray& value) {
    return Record(id, Packed<quint16>(0, column - 1, 0) + value);
}

QByteArray Section(int kind, const QByteArray& records, int version = 0x600) {
    return Record(0x809, Packed<quint16>(version, kind)) + records + Record(0x0A);
}

/// Three tabs: a chart, the worksheet with these cells, and an empty worksheet that comes before it in the stream.
QByteArray Stream(const QByteArray& cells, const QByteArray& globals = {}, int version = 0x600) {
    const QByteArray empty = Section(0x10, {});
    const auto head = [&](qsizetype size) {
        const auto tab = [](qsizetype at, int kind) {
            return Record(0x85, Packed<quint32>(at) + Packed<quint8>(0, kind, 1, 0, 'S'));
        };
        return Section(0x05, tab(0, 2) + tab(size + empty.size(), 0) + tab(size, 0) + globals, version);
    };
    return head(head(0).size()) + empty + Section(0x10, cells);
}

// Sector 0 is the table, 1 the directory and 2 the mini table. The stream, or the mini stream, follows.
constexpr int kTable = 512;
constexpr int kDirectory = 1024;
constexpr int kEndOfChain = -2;

QByteArray CompoundFile(const QByteArray& stream) {
    const auto chain = [&](int first, int sectorSize) {
        QByteArray links;
        for (int i = 1; i * sectorSize < stream.size(); ++i) links += Packed<qint32>(first + i);
        return links + Packed<qint32>(kEndOfChain);
    };
    const auto entry = [&](const QString& name, int right, int child, int first) {
        return Wide(name).leftJustified(68, 0) + Packed<qint32>(-1, right, child).leftJustified(48, 0) +
               Packed<qint32>(first, stream.size(), 0);
    };
    const auto sector = [](const QByteArray& bytes) { return bytes.leftJustified(512, '\xFF', true); };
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
    const QByteArray cells =
        Cell(0x203, 1, Packed<double>(0.0865)) + Cell(0x27E, 2, Packed<qint32>(10000001 * 4 + 2)) +
        Cell(0xBD, 3, Packed<qint32>(-865 * 4 + 3) + Hex("0000 0000F83F  0000 0100F83F  0400")) +
        Cell(0x204, 6, Hex("0300 00") + "007") + Cell(0x205, 7, Hex("01 00")) + Cell(0x06, 8, Packed<double>(14)) +
        Cell(0x06, 9, Hex("000000000000FFFF")) + Record(0x4BC) + Record(0x207, Hex("0200 01") + Wide("上海")) +
        Cell(0x06, 10, Hex("010000000000FFFF")) + Cell(0x06, 12, Hex("030000000000FFFF")) + Cell(0x201, 13, {}) +
        Section(0x20, Cell(0x203, 1, Packed<double>(99))) + Cell(0xD6, 11, Hex("0100 00 41 0000"));
    for (const int padding : {0, 5000}) {
        const TWorksheet sheet = Read(CompoundFile(Stream(Record(0xEC, QByteArray(padding, 0)) + cells)));
        EXPECT_EQ(FirstRow(sheet), QStringList({"0.0865", "10000001", "-8.65", "1.5", "0.015", "007", "TRUE", "14",
                                                "上海", "FALSE", "A"}));
        EXPECT_EQ(sheet.RowCount(), 1);
    }
}

TEST(Xls, SharedStringsRunOnAcrossRecordsAndChangeTheirWidth) {
    const QByteArray strings = Record(0xFC, Packed<qint32>(3, 3) + Hex("0400 00") + "ab") +
                               Record(0x3C, Hex("01") + Wide("证券") + Hex("0100 0C 0100 03000000") + "c" + Hex("00")) +
                               Record(0x3C, Hex("000000 010203")) +  // the rest of its formatting and phonetic runs
                               Record(0x3C, Hex("0100 01")) + Record(0x3C, Hex("00") + "d");
    QByteArray cells;
    for (const int index : {0, 1, 2}) cells += Cell(0xFD, index + 1, Packed<qint32>(index));
    EXPECT_EQ(FirstRow(Read(CompoundFile(Stream(cells, strings)))), QStringList({"ab证券", "c", "d"}));
}

TEST(Xls, AnErrorDoesNotConvert) {
    const TWorksheet sheet =
        Read(CompoundFile(Stream(Cell(0x205, 1, Hex("07 01")) + Cell(0x06, 2, Hex("020007000000FFFF")))));
    EXPECT_THROW(sheet.Text(1, 1), EConvertError);
    EXPECT_THROW(sheet.Number(1, 2), EConvertError);
}

TEST(Xls, WhatIsEncryptedOlderOrDamagedIsRefused) {
    const QByteArray number = Cell(0x203, 1, Packed<double>(1));
    const QByteArray sound = CompoundFile(Stream(number));
    const auto patched = [&](int at, qint32 value) { return QByteArray(sound).replace(at, 4, Packed<qint32>(value)); };
    ASSERT_EQ(Read(sound).Integer(1, 1), 1);

    const std::pair<const char*, QByteArray> cases[] = {
        {"encrypted", CompoundFile(Stream(number, Record(0x2F)))},
        {"older", CompoundFile(Stream(number, {}, 0x500))},
        {"no such string", CompoundFile(Stream(Cell(0xFD, 1, Packed<qint32>(0))))},
        {"short text", CompoundFile(Stream(Cell(0x204, 1, Hex("0900 00") + "007") + number))},
        {"lost formula text",
         CompoundFile(Stream(Cell(0x06, 1, Hex("000000000000FFFF")) + number + Record(0x207, Hex("0100 00") + "a")))},
        {"not a number", CompoundFile(Stream(Cell(0x203, 1, Hex("000000000000F87F"))))},
        {"loop of sectors", patched(kTable + 4, 1)},
        {"loop of entries", patched(kDirectory + 2 * 128 + 72, 2)},
        {"huge table", patched(44, -1)},
    };
    for (const auto& [what, file] : cases) EXPECT_THROW(Read(file), EWorkbookError) << what;
    for (int size = 0; size < sound.size(); size += 7) EXPECT_THROW(Read(sound.left(size)), EWorkbookError) << size;
}

TEST(Xls, AChangedByteIsReadOrRefusedAndNeverReadPastItsFile) {
    // Unlike a zip, nothing here carries a checksum, so a changed byte may well change a value; what it must never do
    // is take the reader outside what it was given. The sanitizers' run sees every stray read.
    const QByteArray strings = Record(0xFC, Packed<qint32>(2, 2) + Hex("0400 00") + "ab") +
                               Record(0x3C, Hex("01") + Wide("证券") + Hex("0100 00") + "c");
    const QByteArray cells = Cell(0xFD, 1, Packed<qint32>(0)) + Cell(0x27E, 2, Packed<qint32>(10000001 * 4 + 2)) +
                             Cell(0xBD, 3, Packed<qint32>(-865 * 4 + 3) + Hex("0000 0000F83F  0300")) +
                             Cell(0x06, 5, Hex("000000000000FFFF")) + Record(0x207, Hex("0200 01") + Wide("上海"));
    for (const int padding : {0, 5000}) {
        const QByteArray sound = CompoundFile(Stream(Record(0xEC, QByteArray(padding, 0)) + cells, strings));
        ASSERT_EQ(FirstRow(Read(sound)).first(), "ab证券");
        for (int at = 0; at < sound.size(); at += padding == 0 ? 1 : 5) {
            QByteArray changed = sound;
            changed[at] = static_cast<char>(changed[at] ^ 0x81);
            try {
                const TWorksheet sheet = Read(changed);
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

}  // namespace
}  // namespace vexa::test
