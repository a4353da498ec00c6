#pragma once

#include <optional>

#include "backoffice/BackOfficeServer.h"
#include "counter/CounterWindow.h"
#include "counter/SocketConnection.h"
#include "endtoend/Relay.h"
#include "support/CounterTest.h"

namespace vexa::test {

/// A connection that hands one request's first slice of waiting back at once, after `meanwhile` has been posted,
/// as a slow back office would. Otherwise it is the socket connection that it wraps.
class TSlowLine : public IConnection {
public:
    explicit TSlowLine(const QString& socketPath) : socket_(socketPath) {}

    /// For the next request of that function.
    void Delay(int function, std::function<void()> meanwhile);

    int Send(const QByteArray& envelope, int timeout) override;
    int Receive(int handle, int wait, QByteArray& reply) override;
    void Abandon(int handle) override { socket_.Abandon(handle); }
    int ErrorNo() const override { return socket_.ErrorNo(); }
    QString ErrorText() const override { return socket_.ErrorText(); }

private:
    TSocketConnection socket_;
    int delayedFunction_ = 0;
    int delayedHandle_ = 0;
    std::function<void()> meanwhile_;
};

/// The built module in the stand-in counter, as the counter program runs it: loaded from the host's folder, over a
/// Unix socket to a demo back office of its own, with a relay between them that sees every request. The test works
/// the controls of the window that was opened last.
class RealCounter : public testing::Test, public TControls {
protected:
    RealCounter();
    ~RealCounter() override;

    /// Starts the counter with fresh demo data, after stopping the one before.
    void Start();
    /// Starts the counter and loads the module again, with the same back office.
    void Restart();
    void Stop();
    /// Opens the window of that menu id, or activates it; false when it refused to open.
    bool Open(int menuId);
    /// Closes every window, as the host does.
    void CloseWindows();
    /// Whether the window that was opened last is still there.
    bool IsOpen();

    TCounterWindow& Counter() { return *counter_; }
    TRelay& Relay() { return *relay_; }
    TSlowLine& Line() { return *line_; }

    /// The rows that the back office's database gives for a statement that selects one column.
    QStringList Holds(const QString& sql);
    void Configure(int configNo, const QString& value) { SetConfiguration(*backOffice_, configNo, value); }

    /// May be changed until Start.
    TCounterSettings Settings;
    TDialogs Dialogs;

private:
    void StartHost();
    void StopHost();

    std::optional<TBackOfficeServer> backOffice_;
    std::optional<TRelay> relay_;
    std::shared_ptr<TSlowLine> line_;
    std::optional<TRegistry> registry_;
    std::optional<TBizModule> module_;
    std::optional<TCounterWindow> counter_;
    QPointer<QWidget> form_;
};

}  // namespace vexa::test
