/*
 * Sends bytes to a Linux parallel port device and translates its line levels into a status byte.
 * The first status query or byte opens the device, and it stays open until Release; the next use
 * opens it again.
 */
#include "platform/PrinterPort.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QFile>

namespace vexa {
namespace {

class TParallelPort : public IPrinterPort {
public:
    explicit TParallelPort(const QString& device) : device_(QFile::encodeName(device)) {}
    ~TParallelPort() override { Release(); }
    Q_DISABLE_COPY_MOVE(TParallelPort)

    int ReadStatus() override {
        int lines = 0;
        if (Open() && ioctl(handle_, LPGETSTATUS, &lines) == 0) return StatusOfPortLines(lines);
        // The not-busy bit goes with the error, so that a failed query does not look like a busy
        // printer.
        return kPortNotBusy | kPortIoError;
    }

    bool Print(char byte) override { return Open() && write(handle_, &byte, 1) == 1; }

    void Release() final {
        if (handle_ >= 0) close(handle_);
        // Makes a second Release harmless and lets Open try again.
        handle_ = -1;
    }

    std::chrono::steady_clock::time_point Now() const override { return std::chrono::steady_clock::now(); }

private:
    bool Open() {
        // Not blocking: the system would wait without end for a printer that has stopped.
        if (handle_ < 0) handle_ = open(device_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        return handle_ >= 0;
    }

    QByteArray device_;
    int handle_ = -1;
};

}  // namespace

std::unique_ptr<IPrinterPort> ParallelPort(const QString& device) {
    return std::make_unique<TParallelPort>(device);
}

int StatusOfPortLines(int lines) {
    constexpr int kWired = kPortIoError | kPortSelected | kPortOutOfPaper | kPortAcknowledge | kPortNotBusy;
    constexpr int kActiveLow = kPortIoError | kPortAcknowledge;
    // Drops the other bits and flips the two lines that are active when low: 0xD8 ^ 0x48 = 0x90,
    // selected and not busy.
    return (lines & kWired) ^ kActiveLow;
}

}  // namespace vexa
