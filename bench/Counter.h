#pragma once

// What the benchmarks that work a window in the counter share.

#include <QApplication>
#include <QPushButton>

#include <cstdio>
#include <functional>

#include "counter/CounterWindow.h"
#include "counter/SocketConnection.h"

namespace vexa {

/// The socket connection, with a look at each request before it leaves.
class TWatchedConnection : public TSocketConnection {
public:
    using TSocketConnection::TSocketConnection;

    /// May throw, so that the request never leaves.
    std::function<void(const QByteArray& envelope, int timeout)> BeforeSend;

    int Send(const QByteArray& envelope, int timeout) override {
        if (BeforeSend) BeforeSend(envelope, timeout);
        return TSocketConnection::Send(envelope, timeout);
    }
};

/// Opens a new window of that menu, and gives its layout.
inline TLayoutForm& OpenWindow(TCounterWindow& counter, int menuId) {
    TLayoutForm& layout = *counter.Open(menuId);
    QApplication::processEvents();
    return layout;
}

inline void CloseWindow(TLayoutForm& layout) {
    layout.Close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void Click(const QWidget& window, const char* button) {
    window.findChild<QPushButton*>(button)->click();
    QApplication::processEvents();
}

/// Runs the benchmark without a display: 0 when it passed, 1 when it fell short or failed.
inline int BenchmarkMain(int argc, char** argv, const char* name, const std::function<bool()>& run) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");  // that it cannot raise or shape windows
    const QApplication application(argc, argv);
    try {
        return run() ? 0 : 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", name, failure.what());
        return 1;
    }
}

}  // namespace vexa
