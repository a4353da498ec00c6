#pragma once

#include <QByteArray>

#include "platform/PrinterPort.h"

// Printing straight to the port. A printer that is not ready gets a second; then the operator is asked whether to try
// again, and No throws EAbort with the printer's trouble.

namespace vexa {

/// False when the operator wants another try.
bool CheckLptStatus(IPrinterPort& port);

void LptPrintChar(IPrinterPort& port, char ch);
void LptPrintStr(IPrinterPort& port, const QByteArray& text);
void LptPrintLine(IPrinterPort& port, const QByteArray& text);

}  // namespace vexa
