#include "platform/workbook/Xls.h"

#include <bit>
#include <functional>
#include <optional>

#include "platform/workbook/CompoundFile.h"
#include "platform/workbook/RecordReader.h"

namespace vexa::workbook {
namespace {

constexpr quint16 kBiff8 = 0x0600;

enum class TSection : quint16 { Globals = 0x0005, Worksheet = 0x0010 };

void BeginSection(TRecordReader& records, TSection section) {
    Require(records.Next() == TRecord::Begin);
    const auto version = records.Read<quint16>();
    Require(version == kBiff8 && TSection{records.Read<quint16>()} == section);
}

/// Skips a section within a worksheet: a chart, whose numbers look like cells.
void SkipSection(TRecordReader& records) {
    for (int depth = 1; depth > 0;) {
        const TRecord record = records.Next();
        depth += (record == TRecord::Begin) - (record == TRecord::End);
    }
}

QStringList ReadSharedStrings(TRecordReader& records) {
    records.Skip(8);  // two counts, which some programs get wrong
    QStringList strings;
    while (!records.AtEnd()) {
        Require(strings.size() < kMaxValues);
        strings.append(records.ReadString());
    }
    return strings;
}

struct TGlobals {
    std::optional<quint32> FirstWorksheet;  ///< its offset in the stream
    QStringList SharedStrings;
};

TGlobals ReadGlobals(TRecordReader records) {
    BeginSection(records, TSection::Globals);
    TGlobals globals;
    for (TRecord record = records.Next(); record != TRecord::End; record = records.Next()) {
        Require(record != TRecord::Password);
        if (record == TRecord::SharedStrings) globals.SharedStrings = ReadSharedStrings(records);
        if (record == TRecord::Sheet && !globals.FirstWorksheet) {
            const auto offset = records.Read<quint32>();
            records.Skip(1);                                                   // whether it is hidden
            if (records.Read<quint8>() == 0) globals.FirstWorksheet = offset;  // else a chart or macros
        }
    }
    return globals;
}

/// Thirty bits that are an integer or the top of a double, and may count hundredths.
double ReadPackedNumber(TRecordReader& records) {
    const auto bits = records.Read<quint32>();
    const double number = bits & 2 ? static_cast<qint32>(bits) >> 2 : std::bit_cast<double>(quint64{bits & ~3U} << 32);
    return bits & 1 ? number / 100 : number;
}

TCell ReadTruthOrError(TRecordReader& records) {
    const bool value = records.Read<quint8>();
    return records.Read<quint8>() ? TCell(TErrorCell()) : TruthText(value);
}

/// A formula's text result has a record of its own, after any that define a shared formula, an array or a table.
QString ReadFormulaText(TRecordReader& records) {
    for (TRecord record = records.Next(); record != TRecord::FormulaText; record = records.Next()) {
        Require(record == TRecord::SharedFormula || record == TRecord::Array || record == TRecord::Table ||
                record == TRecord::Continue);
    }
    return records.ReadString();
}

TCell ReadFormulaResult(TRecordReader& records) {
    enum TKind : quint8 { Text, Truth, Error, Empty };
    const auto bits = records.Read<quint64>();
    if (bits >> 48 != 0xFFFF) return std::bit_cast<double>(bits);
    switch (static_cast<TKind>(bits & 0xFF)) {
    case Text:
        return ReadFormulaText(records);
    case Truth:
        return TruthText(bits & 0xFF0000);
    case Error:
        return TErrorCell();
    case Empty:
        return QString();
    }
    throw EWorkbookError();
}

/// Reads a record's row and column, then the format and the value of its cell.
void ReadCell(TRecordReader& records, TWorksheet& sheet, const auto& readValue) {
    const int row = records.Read<quint16>() + 1;
    const int column = records.Read<quint16>() + 1;
    records.Skip(2);
    sheet.Add(row, column, readValue(records));
}

/// Numbers side by side, each after its format. The record ends with the last one's column.
void ReadPackedNumbers(TRecordReader& records, TWorksheet& sheet) {
    const int row = records.Read<quint16>() + 1;
    int column = records.Read<quint16>();
    while (records.BytesLeft() > 2) {
        records.Skip(2);
        sheet.Add(row, ++column, ReadPackedNumber(records));
    }
    Require(records.Read<quint16>() + 1 == column);
}

TWorksheet ReadWorksheet(TRecordReader records, const QStringList& sharedStrings) {
    const auto readSharedLabel = [&](TRecordReader& from) { return SharedString(sharedStrings, from.Read<quint32>()); };
    BeginSection(records, TSection::Worksheet);
    TWorksheet sheet;
    while (true) {
        switch (records.Next()) {
        case TRecord::SharedLabel:
            ReadCell(records, sheet, readSharedLabel);
            break;
        case TRecord::Label:
        case TRecord::RichLabel:
            ReadCell(records, sheet, std::mem_fn(&TRecordReader::ReadString));
            break;
        case TRecord::Number:
            ReadCell(records, sheet, std::mem_fn(&TRecordReader::Read<double>));
            break;
        case TRecord::PackedNumber:
            ReadCell(records, sheet, ReadPackedNumber);
            break;
        case TRecord::PackedNumbers:
            ReadPackedNumbers(records, sheet);
            break;
        case TRecord::TruthOrError:
            ReadCell(records, sheet, ReadTruthOrError);
            break;
        case TRecord::Formula:
            ReadCell(records, sheet, ReadFormulaResult);
            break;
        case TRecord::Begin:
            SkipSection(records);
            break;
        case TRecord::End:
            return sheet;
        default:
            break;
        }
    }
}

}  // namespace

TWorksheet ReadXls(QByteArrayView file) {
    const QByteArray stream = ReadCompoundStream(file, {"Workbook", "Book"});
    const TGlobals globals = ReadGlobals(TRecordReader(stream));
    return ReadWorksheet(TRecordReader(BytesFrom(stream, Required(globals.FirstWorksheet))), globals.SharedStrings);
}

}  // namespace vexa::workbook
