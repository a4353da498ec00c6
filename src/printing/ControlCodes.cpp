/*
 * Picks the command bytes of a printer family, varied by two options. Fields that a set does not
 * name stay empty, and PreRows, PreLeft and EndPage are prefixes to which the callers append
 * parameter bytes.
 */
#include "printing/ControlCodes.h"

namespace vexa {
namespace {

// fromHex skips the blanks, so "1B 40" gives two bytes. An unwanted sequence is empty and adds
// nothing to a sum.
QByteArray Hex(const char* bytes, bool wanted = true) {
    return wanted ? QByteArray::fromHex(bytes) : QByteArray();
}

}  // namespace

TControlCodes BuiltInCodes(TPrinterFamily family, bool initPrint, bool highSpeed) {
    if (family == TPrinterFamily::Oki) {
        return {.Init = Hex("1B 24 40 1B 6B 1B 35") + Hex("1B 44", highSpeed),
                .DoubleSize = Hex("1B 55"),
                .ExtraCode = Hex("1B 52"),
                .PreRows = Hex("1B 46"),
                .PreLeft = Hex("1B 28"),
                .EndPage = Hex("0C 1B 25 35")};
    }
    if (family == TPrinterFamily::OkiBj) {
        return {.Init = Hex("1B 25 38 D2 1B 25 38 FF") + Hex("1B 44", highSpeed),
                .Cut = Hex("1B 25 35 FF 1B 25 35 D2"),
                .PreRows = Hex("1B 46"),
                .PreLeft = Hex("1B 28"),
                .EndPage = Hex("1B 25 35")};
    }
    // Only this set heeds initPrint: without it, Init is just 1C 26.
    return {.Init = Hex("1B 40", initPrint) + Hex("1C 26"),
            .AutoLink = Hex("1C 76 01", !highSpeed),
            .DoubleSize = Hex("1B 0E"),
            .PreRows = Hex("1B 43"),
            .PreLeft = Hex("1B 6C"),
            .EndPage = Hex("1B 4A")};
}

}  // namespace vexa
