#pragma once

#include <QStringList>

#include <memory>
#include <optional>

#include "platform/LineOutput.h"

class QPrinter;

namespace vexa {

/// In tenths of a millimetre.
struct TPaperSize {
    int Length = 0;
    int Width = 0;

    bool operator==(const TPaperSize&) const = default;
};

struct TPageSetup {
    QString FontName;                 ///< empty for the system's
    int FontSize = 0;                 ///< in points; 0 for the system's
    std::optional<TPaperSize> Paper;  ///< in place of the driver's
};

constexpr int kDefaultPrinter = -1;

/// The installed printers, one of which is the current one.
class IPrinters {
public:
    virtual ~IPrinters() = default;

    /// For the jobs opened from now on. Selecting another printer brings back its driver's paper.
    TPageSetup Setup;

    virtual QStringList Names() const = 0;
    virtual int Index() const = 0;
    /// By its index in Names, or kDefaultPrinter.
    virtual void Select(int index) = 0;
    virtual TPaperSize DriverPaper() const = 0;
    /// On the current printer. Throws EFailure.
    virtual std::unique_ptr<ILineOutput> OpenJob() = 0;
};

std::unique_ptr<IPrinters> SystemPrinters();

/// A long line is wrapped; a full page and a form feed each begin a new page. Throws EFailure.
std::unique_ptr<ILineOutput> OpenPrintJob(std::unique_ptr<QPrinter> printer, const TPageSetup& setup);

}  // namespace vexa
