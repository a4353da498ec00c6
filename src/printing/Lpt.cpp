#include "printing/Lpt.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"

namespace vexa {
namespace {

constexpr std::chrono::seconds kPatience(1);

QString Describe(const char* trouble, int status) {
    return trouble + QString("（%1）").arg(status, 2, 16, QChar('0')).toUpper();
}

/// Empty when the printer is ready.
QString TroubleOf(int status) {
    const auto shows = [status](int bits) { return (status & bits) == bits; };
    const bool stillAcknowledging = !shows(kPortNotBusy) && shows(kPortAcknowledge);
    if (stillAcknowledging || shows(kPortTimeOut)) return Describe("打印机超时！", status);
    if (shows(kPortSelected | kPortOutOfPaper | kPortIoError)) return Describe("打印机缺纸！", status);
    if (shows(kPortSelected | kPortOutOfPaper) || shows(kPortIoError)) return Describe("打印机没有联机！", status);
    return {};
}

/// Repeats an attempt, which gives its trouble, until it has none or the operator has been asked.
template <class Attempt>
bool Persist(const IPrinterPort& port, Attempt attempt) {
    const auto start = port.Now();
    QString trouble = attempt();
    while (!trouble.isEmpty() && port.Now() - start < kPatience) trouble = attempt();
    if (trouble.isEmpty()) return true;
    if (ShowMessageBox(trouble + "\r\n继续重试？", "提示", kButtonsYesNo | kIconQuestion) != mrYes)
        throw EAbort(trouble);
    return false;
}

}  // namespace

bool CheckLptStatus(IPrinterPort& port) {
    return Persist(port, [&] { return TroubleOf(port.ReadStatus()); });
}

void LptPrintChar(IPrinterPort& port, char ch) {
    // A printer that looks ready may still not take the byte, which must not get lost.
    const auto send = [&] { return port.Print(ch) ? QString() : TroubleOf(port.ReadStatus() | kPortTimeOut); };
    while (!CheckLptStatus(port) || !Persist(port, send)) {
    }
}

void LptPrintStr(IPrinterPort& port, const QByteArray& text) {
    for (const char ch : text) LptPrintChar(port, ch);
}

void LptPrintLine(IPrinterPort& port, const QByteArray& text) {
    LptPrintStr(port, text + "\r\n");
}

}  // namespace vexa
