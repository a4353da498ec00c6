#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>

namespace vexa {

/// Serves a TBackOffice of its own, in a thread of its own, on a Unix socket that only this user can reach.
/// Clients can connect as soon as the constructor has returned; it throws EFailure when it cannot serve.
class TBackOfficeServer {
public:
    TBackOfficeServer();
    ~TBackOfficeServer();

    QString SocketPath() const;

    /// TBackOffice::Query, for any thread. It runs between two requests.
    QList<QVariantMap> Query(const QString& sql, const QVariantMap& values = {});

private:
    class TWorker;
    std::unique_ptr<TWorker> worker_;
};

}  // namespace vexa
