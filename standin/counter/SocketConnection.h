#pragma once

#include <QDeadlineTimer>

#include <map>
#include <optional>

#include "host/Comm.h"

namespace vexa {

/// The connection to a back office that speaks one JSON object a line over a Unix socket.
class TSocketConnection : public IConnection {
public:
    explicit TSocketConnection(QString socketPath) : path_(std::move(socketPath)) {}
    ~TSocketConnection() override;
    Q_DISABLE_COPY_MOVE(TSocketConnection)

    /// Connects unless it is connected. Send does so by itself.
    bool Connect();

    int Send(const QByteArray& envelope, int timeout) override;
    int Receive(int handle, int wait, QByteArray& reply) override;
    void Abandon(int handle) override { awaited_.erase(handle); }
    int ErrorNo() const override { return error_.No; }
    QString ErrorText() const override { return error_.Text; }

private:
    struct TError {
        int No = 0;
        QString Text;
    };

    /// Pending while it has neither.
    struct TOutcome {
        std::optional<QByteArray> Reply;
        std::optional<TError> Error;

        bool IsPending() const { return !Reply && !Error; }
    };

    int Fail(TError error);
    bool Write(QByteArrayView bytes, QDeadlineTimer deadline);
    /// Takes in what arrives until the deadline; false when nothing did. A line that is no answer fails `reading`.
    bool Read(QDeadlineTimer deadline, TOutcome* reading);
    void Disconnect();

    QString path_;
    int socket_ = -1;
    int lastId_ = 0;
    QByteArray unfinishedLine_;
    std::map<int, TOutcome> awaited_;
    TError error_;
};

}  // namespace vexa
