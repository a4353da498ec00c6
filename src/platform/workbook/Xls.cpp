#include "platform/workbook/Xls.h"

#include <QStringDecoder>

#include <algorithm>
#include <bit>
#include <functional>
#include <optional>

#include "platform/Gbk.h"
#include "platform/workbook/CompoundFile.h"
#include "platform/workbook/RecordReader.h"

namespace vexa::workbook {
namespace {

// The versions differ in little more than their texts: BIFF8 texts say whether they are UTF-16 or Latin-1, BIFF5 texts
// are bytes in the workbook's code page. Sheet names differ too, but no name is read.
constexpr quint16 kBiff5 = 0x0500;  ///< Excel 5.0 and 95
constexpr quint16 kBiff8 = 0x0600;  ///< Excel 97 to 2003

QString FromWindows1252(QByteArrayView bytes) {
    return QStringDecoder("windows-1252")(bytes);
}

QString FromMacRoman(QByteArrayView bytes) {
    return QStringDecoder("macintosh")(bytes);
}

using TDecoder = QString (*)(QByteArrayView);

/// The code pages of BIFF5 texts that are read. A workbook in any other is refused rather than misread: in 1200
/// (UTF-16), for one, gnumeric writes texts of ASCII characters one byte each.
constexpr std::pair<quint16, TDecoder> kCodePages[] = {
    {936, FromGbk},           // Simplified Chinese
    {1252, FromWindows1252},  // Western European, and a workbook that does not say
    {10000, FromMacRoman},    // Western European on a Macintosh
    {32768, FromMacRoman},    // the same, as Excel for the Macintosh writes it
};

/// How the workbook writes a text.
class TTexts {
public:
    explicit TTexts(quint16 version) : version_(version) {}

    quint16 Version() const { return version_; }

    void SetCodePage(quint16 codePage) {
        const auto found = std::ranges::find(kCodePages, codePage, &std::pair<quint16, TDecoder>::first);
        Require(found != std::end(kCodePages));
        decoder_ = found->second;
    }

    /// A text with its 16-bit length before it, in characters for BIFF8 and in bytes for BIFF5.
    QString Read(TRecordReader& records) const {
        if (version_ == kBiff8) return records.ReadString();
        return decoder_(records.ReadBytes(records.Read<quint16>()));
    }

private:
    quint16 version_;
    TDecoder decoder_ = FromWindows1252;
};

enum class TSection : quint16 { Globals = 0x0005, Worksheet = 0x0010 };

/// Returns the section's version. The worksheets of a BIFF5 workbook may have BIFF8's: what the globals have decides.
quint16 BeginSection(TRecordReader& records, TSection section) {
    Require(records.Next() == TRecord::Begin);
    const auto version = records.Read<quint16>();
    Require((version == kBiff5 || version == kBiff8) && TSection{records.Read<quint16>()} == section);
    return version;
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
    TTexts Texts;
    std::optional<quint32> FirstWorksheet;  ///< its offset in the stream
    QStringList SharedStrings;              ///< BIFF8 only
};

TGlobals ReadGlobals(TRecordReader records) {
    TGlobals globals{TTexts(BeginSection(records, TSection::Globals))};
    const bool biff8 = globals.Texts.Version() == kBiff8;
    for (TRecord record = records.Next(); record != TRecord::End; record = records.Next()) {
        Require(record != TRecord::Password);
        if (record == TRecord::SharedStrings && biff8) globals.SharedStrings = ReadSharedStrings(records);
        if (record == TRecord::CodePage && !biff8) globals.Texts.SetCodePage(records.Read<quint16>());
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
QString ReadFormulaText(TRecordReader& records, const TTexts& texts) {
    for (TRecord record = records.Next(); record != TRecord::FormulaText; record = records.Next()) {
        Require(record == TRecord::SharedFormula || record == TRecord::Array || record == TRecord::Table ||
                record == TRecord::Continue);
    }
    return texts.Read(records);
}

TCell ReadFormulaResult(TRecordReader& records, const TTexts& texts) {
    enum TKind : quint8 { Text, Truth, Error, Empty };
    const auto bits = records.Read<quint64>();
    if (bits >> 48 != 0xFFFF) return std::bit_cast<double>(bits);
    switch (static_cast<TKind>(bits & 0xFF)) {
    case Text:
        return ReadFormulaText(records, texts);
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

TWorksheet ReadWorksheet(TRecordReader records, const TGlobals& globals) {
    const auto readSharedLabel = [&](TRecordReader& from) {
        return SharedString(globals.SharedStrings, from.Read<quint32>());
    };
    const auto readLabel = [&](TRecordReader& from) { return globals.Texts.Read(from); };
    const auto readFormula = [&](TRecordReader& from) { return ReadFormulaResult(from, globals.Texts); };
    BeginSection(records, TSection::Worksheet);
    TWorksheet sheet;
    while (true) {
        switch (records.Next()) {
        case TRecord::SharedLabel:
            ReadCell(records, sheet, readSharedLabel);
            break;
        case TRecord::Label:
        case TRecord::RichLabel:
            ReadCell(records, sheet, readLabel);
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
            ReadCell(records, sheet, readFormula);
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
    return ReadWorksheet(TRecordReader(BytesFrom(stream, Required(globals.FirstWorksheet))), globals);
}

}  // namespace vexa::workbook
