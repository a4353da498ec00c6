/*
 * Builds the voucher print settings at the first GetAutoPrt and shares them until FreeAutoPrt,
 * which leaves earlier references dangling; the next GetAutoPrt reads the settings anew.
 */
#include "printing/AutoPrt.h"

#include "frame/Tools.h"
#include "platform/Paths.h"

namespace vexa {
namespace {

std::unique_ptr<TAutoPrt> autoPrt;

}  // namespace

TAutoPrt::TAutoPrt() {
    const TIniFile settings(HostDir() + "Trade\\Data\\vuduvir20.ini");
    FastReportPrint = StrToChar(settings.ReadString("SUB_PUBLIC", "FASTREPORT_PRINT", "0"));
}

TAutoPrt& GetAutoPrt() {
    if (!autoPrt) autoPrt = std::make_unique<TAutoPrt>();
    return *autoPrt;
}

void FreeAutoPrt() {
    autoPrt.reset();
}

}  // namespace vexa
