/*
 * Reads the voucher printer's settings from an ini file and turns them into the bytes the printer
 * gets. The constructor first loads the options, then takes the command sequences from the
 * built-in table or, for another type name, from the ini section of that name, and last has
 * CalcPageCodes append the page measurements to their prefixes. CalcPageCodes must run again after
 * a change to the size, the offset, Single or a prefix.
 */
#include "printing/PrnCtrl.h"

#include <algorithm>
#include <cmath>

#include "frame/Tools.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

namespace vexa {
namespace {

constexpr int kMaxCodes = 40;
constexpr int kMaxCodeLength = 40;
constexpr int kPageCodeCapacity = 10;
constexpr double kCentimetresInInch = 2.54;
constexpr double kLinesInInch = 6;
constexpr double kColumnsInInch = 6.7;

struct TBuiltInType {
    const char* Name;
    const char* Code;
    TPrinterFamily Family;
};

constexpr TBuiltInType kBuiltInTypes[] = {
    {"EPSON", "3", TPrinterFamily::Epson},
    {"OKIBJ", "2", TPrinterFamily::OkiBj},
    {"OKI", "1", TPrinterFamily::Oki},
};

// The comparison is case-sensitive; the constructor passes the upper-cased name. Null means that
// the type is not built in.
const TBuiltInType* FindBuiltInType(const QString& name) {
    const auto* type = std::ranges::find_if(kBuiltInTypes, [&](const TBuiltInType& t) { return name == t.Name; });
    return type == std::end(kBuiltInTypes) ? nullptr : type;
}

// The section bears the upper-cased type name. Each key has its own fallback, and the capacity
// cuts the decoded bytes, not the text.
TControlCodes CustomCodes(const TIniFile& ini, const QString& section, bool highSpeed) {
    const auto read = [&](const char* key, const char* fallback, int capacity) {
        return DecodeCharCodes(ini.ReadString(section, key, fallback)).left(capacity);
    };
    return {.Init = read("Init", "27;64", 20),
            .AutoLink = highSpeed ? QByteArray() : read("AutoLink", "28;118;1", 10),
            .DoubleSize = read("DoubleSize", "27;14", 10),
            .Cut = read("Cut", "94;116", 30),
            .PreRows = read("prerows", "27;67", 8),
            .PreLeft = read("preleft", "27;108", 8),
            .EndPage = read("EndPage", "13;10", 8)};
}

/// Without the error of binary fractions, by which 12.7 cm would fall just short of its 30 lines.
double Exact(double value) {
    return RoundTo(value, 9);
}

/// Halves go to the even neighbour.
long long Nearest(double value) {
    return std::llrint(Exact(value));
}

// Makes one byte of this value, not a digit character. Only the low eight bits survive, so 300
// would become 44.
QByteArray Byte(long long value) {
    return {1, static_cast<char>(value)};
}

// The two bytes are plain numbers, not ASCII digits: 16 becomes the bytes 1 and 6, and 196 becomes
// 19 and 6.
QByteArray TensAndUnits(long long value) {
    return Byte(value / 10) + Byte(value % 10);
}

}  // namespace

QString VoucherIniFile() {
    return HostDir() + "Trade\\uservouc.ini";
}

QByteArray DecodeCharCodes(const QString& text) {
    QByteArray bytes;
    for (int number = 1; number <= kMaxCodes; ++number) {
        const QString item = GetDelimitedField(text, ';', number).left(kMaxCodeLength);
        if (item.isEmpty()) break;
        // An item that is not a number still takes its place, as a zero byte, so "27;?;64" gives
        // three bytes.
        bytes += Byte(TryStrToInt(item).value_or(0));
    }
    return bytes;
}

TPrnCtrl::TPrnCtrl(const QString& /*section*/) {
    const TIniFile ini(VoucherIniFile());
    const QString typeName = ini.ReadString(kPrinterSection, "PRINTTYPE", "EPSON");
    PrintType = typeName.toUpper();
    PrinterTypeCode = GetPrinterTypeCode(typeName);
    // HighSpeed and InitPrint have to be read before the command sequences are chosen below, since
    // both shape them. Passing the member itself as the fallback keeps its default when the key is
    // absent.
    HighSpeed = ini.ReadBool(kPrinterSection, "HIGHSPEED", HighSpeed);
    Single = ini.ReadBool(kPrinterSection, "SINGLE", Single);
    InitPrint = ini.ReadBool(kPrinterSection, "INITPRINT", InitPrint);
    PrintMode = ini.ReadString(kPrinterSection, "PRINTMODE", "2");
    PageLength = ini.ReadInteger(kPrinterSection, "PAGELENGTH", PageLength);
    PageWidth = ini.ReadInteger(kPrinterSection, "PAGEWIDTH", PageWidth);
    TinyFormFeed = ini.ReadInteger(kPrinterSection, "TINYFORMFEED", TinyFormFeed);
    FontSize = ini.ReadInteger(kPrinterSection, "FONTSIZE", FontSize);
    FontName = ini.ReadString(kPrinterSection, "FONTNAME", FontName);
    AutoToNextPage = ini.ReadInteger(kPrinterSection, "AutoToNextPage", AutoToNextPage);
    Jiggle = ini.ReadBool(kPrinterSection, "JIGGLE", Jiggle);

    const TBuiltInType* builtIn = FindBuiltInType(PrintType);
    // Assigns just the inherited sequences, all at once, and leaves the settings read above as
    // they are.
    TControlCodes::operator=(builtIn ? BuiltInCodes(builtIn->Family, InitPrint, HighSpeed)
                                     : CustomCodes(ini, PrintType, HighSpeed));

    const auto width = TryStrToFloat(ini.ReadString(kPrinterSection, "Width", FloatToStr(Width)));
    const auto height = TryStrToFloat(ini.ReadString(kPrinterSection, "Height", FloatToStr(Height)));
    // The size is taken as a pair: if either text is not a number, both defaults stay.
    if (width && height) {
        Width = *width;
        Height = *height;
    }
    CalcPageCodes();
}

// With the default 7 cm, 7 * 6 / 2.54 gives 16.54 lines: 16 whole ones for the page length and a
// rest of 0.54 for the fine feed that ends the page.
void TPrnCtrl::CalcPageCodes() {
    const double lines = Exact(Height * kLinesInInch / kCentimetresInInch);
    const long long wholeLines = Nearest(std::trunc(lines));
    const double rest = lines - std::trunc(lines);

    if (PrintType == "OKI" || PrintType == "OKIBJ") {
        // By default (15 / 2.54 - 25 / 6.7) * 90 rounds to 196, sent as 19 and 6. A margin of zero
        // or less sends no command.
        const long long margin = Nearest((Width / kCentimetresInInch - LeftOffset / kColumnsInInch) * 90);
        PageLengthCode = Single ? QByteArray() : PreRows + TensAndUnits(wholeLines);
        LeftMarginCode = margin <= 0 ? QByteArray() : PreLeft + TensAndUnits(margin);
        EndPageCode = EndPage + Byte(Nearest(rest * 20));
    } else {
        // By default (15 * 6.7 / 2.54 - 25) / 2 rounds to 7, sent as one byte; the rest of 0.54
        // lines becomes a feed of 16.
        const long long margin = Nearest((Width * kColumnsInInch / kCentimetresInInch - LeftOffset) / 2);
        PageLengthCode = PreRows + Byte(wholeLines);
        LeftMarginCode = margin <= 0 ? QByteArray() : PreLeft + Byte(margin);
        EndPageCode = EndPage + Byte(Nearest(rest * 30));
    }
    // Single sheets are ejected whole, so the form feed replaces the fine feed of either branch.
    if (Single) EndPageCode = "\f";
    for (QByteArray* code : {&PageLengthCode, &LeftMarginCode, &EndPageCode}) code->truncate(kPageCodeCapacity);
}

QString TPrnCtrl::GetPrinterTypeCode(const QString& typeName) {
    const TBuiltInType* type = FindBuiltInType(typeName);
    return type ? type->Code : "0";
}

}  // namespace vexa
