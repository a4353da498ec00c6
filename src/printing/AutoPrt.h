#pragma once

#include <QStringList>

#include <array>
#include <memory>

#include "platform/IniFile.h"
#include "platform/Library.h"
#include "printing/PrnCtrl.h"

namespace vexa {

// The records that describe a voucher.

struct TPrtData {
    QString Name;
    qint32 Kind = 0;
    QString Value;
};

struct TVoucFmt {
    std::array<QString, 4> Texts;
    std::array<qint32, 5> Values{};
};

struct TVoucData {
    QString Name;
    QString Value;
    qint32 Kind = 0;
};

/// The voucher print settings.
struct TAutoPrt {
    TAutoPrt();

    std::unique_ptr<TLibrary> PrintModule;
    TPrnCtrl PrnCtrl{"VOUCHER"};
    TIniFile Ini{VoucherIniFile()};
    QByteArray InitSeq = PrnCtrl.Init;
    QByteArray FormFeed = "\f";
    QByteArray EndPageSeq = PrnCtrl.EndPageCode;
    QChar PrintModeChar;
    QStringList Lines;
    QChar FastReportPrint;
};

/// The module's settings, read at their first use.
TAutoPrt& GetAutoPrt();
void FreeAutoPrt();

}  // namespace vexa
