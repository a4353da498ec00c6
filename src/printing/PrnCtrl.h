#pragma once

#include <QString>

#include "printing/ControlCodes.h"

namespace vexa {

constexpr const char* kPrinterSection = "PRINTER";

/// The path of the voucher printer's settings.
QString VoucherIniFile();

/// The bytes of a list of decimal codes such as "27;64", up to its first empty item.
QByteArray DecodeCharCodes(const QString& text);

/// The voucher printer's settings and control sequences.
class TPrnCtrl : public TControlCodes {
public:
    /// Every kind of document has the same settings, whatever its section.
    explicit TPrnCtrl(const QString& section);

    QString PrintType;
    bool Single = false;  ///< single sheets
    bool HighSpeed = true;
    bool InitPrint = true;
    QString PrinterTypeCode;
    QString PrintMode;
    QString FontName;
    int FontSize = 0;
    int AutoToNextPage = 0;
    int PageLength = 0;
    int PageWidth = 0;
    int TinyFormFeed = 0;
    bool Jiggle = true;

    // The voucher's size in centimetres, and the commands that CalcPageCodes makes of it.
    double Width = 15;
    double Height = 7;
    int LeftOffset = 25;
    QByteArray PageLengthCode;
    QByteArray EndPageCode;
    QByteArray LeftMarginCode;

    void CalcPageCodes();
    static QString GetPrinterTypeCode(const QString& typeName);
};

}  // namespace vexa
