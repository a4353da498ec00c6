#pragma once

#include <deque>

#include "platform/Errors.h"
#include "platform/Paths.h"
#include "printing/YPrinter.h"
#include "support/Files.h"
#include "support/Operator.h"

namespace vexa::test {

inline QByteArray Hex(const char* bytes) {
    return QByteArray::fromHex(bytes);
}

/// Three printers: the first is the current one, the last the default.
class TFakePrinters : public IPrinters {
public:
    struct TJob {
        QString Printer;
        TPageSetup Setup;
        QStringList Lines;
        bool Closed = false;
    };

    QStringList Installed{"Laser", "Voucher", "Office"};
    int Current = 0;
    bool Jammed = false;
    std::deque<TJob> Jobs;

    QStringList Names() const override { return Installed; }
    int Index() const override { return Current; }
    void Select(int index) override { Current = index == kDefaultPrinter ? 2 : index; }
    TPaperSize DriverPaper() const override { return {.Length = 2970, .Width = 2100}; }
    std::unique_ptr<ILineOutput> OpenJob() override {
        return std::make_unique<TOutput>(Jobs.emplace_back(TJob{Installed.at(Current), Setup}), Jammed);
    }

private:
    struct TOutput : ILineOutput {
        TOutput(TJob& job, bool jammed) : Job(job), Jammed(jammed) {}
        ~TOutput() override { Job.Closed = true; }
        void WriteLine(const QString& line) override {
            if (Jammed) throw EFailure("卡纸");
            Job.Lines << line;
        }

        TJob& Job;
        bool Jammed;
    };
};

/// Each reading of the status takes a tenth of a second.
class TFakePort : public IPrinterPort {
public:
    static constexpr int kReady = 0x90;

    std::deque<int> Statuses{kReady};  ///< the last one stays
    int Readings = 0;
    bool TakesBytes = true;
    bool Held = false;
    QByteArray Printed;

    int ReadStatus() override {
        Held = true;
        ++Readings;
        const int status = Statuses.front();
        if (Statuses.size() > 1) Statuses.pop_front();
        return status;
    }
    bool Print(char byte) override {
        if (TakesBytes) Printed += byte;
        return TakesBytes;
    }
    void Release() override { Held = false; }
    std::chrono::steady_clock::time_point Now() const override {
        return std::chrono::steady_clock::time_point(Readings * std::chrono::milliseconds(100));
    }
};

class PrintingTest : public testing::Test {
protected:
    PrintingTest() { EmptyHostFolder(); }

    void Connect(TYPrinter& printer) const {
        printer.Printers = Printers;
        printer.Port = Port;
    }

    /// The input box comes with that prompt and proposal, and gets the answer.
    void ExpectFileName(const QString& prompt, const QString& proposal, const QString& answer) {
        Dialogs.Expect(prompt, [=](const TControls& box) {
            auto* edit = box.Root().findChild<QLineEdit*>();
            EXPECT_EQ(edit->text(), proposal);
            edit->setText(answer);
            TDialogs::PressButton(box.Root(), "确定");
        });
    }

    std::shared_ptr<TFakePrinters> Printers = std::make_shared<TFakePrinters>();
    std::shared_ptr<TFakePort> Port = std::make_shared<TFakePort>();
    TDialogs Dialogs;
    const QString File = HostDir() + "凭证.txt";
};

}  // namespace vexa::test
