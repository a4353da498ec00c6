#pragma once

#include <QByteArray>

namespace vexa {

enum class TPrinterFamily { Epson, Oki, OkiBj };

/// The byte sequences that drive a dot-matrix printer.
struct TControlCodes {
    QByteArray Init;
    QByteArray AutoLink;
    QByteArray DoubleSize;
    QByteArray ExtraCode;
    QByteArray Cut;
    QByteArray PreRows;  ///< begins the page-length command
    QByteArray PreLeft;  ///< begins the left-margin command
    QByteArray EndPage;  ///< ends a page, and begins the fine feed
};

TControlCodes BuiltInCodes(TPrinterFamily family, bool initPrint, bool highSpeed);

}  // namespace vexa
