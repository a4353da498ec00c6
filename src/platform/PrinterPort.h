#pragma once

#include <QString>

#include <chrono>
#include <memory>

namespace vexa {

// The bits of a printer port's status byte.
constexpr int kPortTimeOut = 0x01;
constexpr int kPortIoError = 0x08;
constexpr int kPortSelected = 0x10;
constexpr int kPortOutOfPaper = 0x20;
constexpr int kPortAcknowledge = 0x40;
constexpr int kPortNotBusy = 0x80;

class IPrinterPort {
public:
    virtual ~IPrinterPort() = default;

    virtual int ReadStatus() = 0;
    /// False when the printer has not taken the byte.
    virtual bool Print(char byte) = 0;
    /// Lets other programs have the port until it is used again.
    virtual void Release() = 0;
    /// The clock against which the printer's time-outs run.
    virtual std::chrono::steady_clock::time_point Now() const = 0;
};

/// While the device cannot be opened, its status is an I/O error.
std::unique_ptr<IPrinterPort> ParallelPort(const QString& device = "/dev/lp0");

/// The status byte for the levels of the port's lines, as the system reports them.
int StatusOfPortLines(int lines);

}  // namespace vexa
