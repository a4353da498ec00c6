#pragma once

#include <memory>
#include <vector>

#include "support/ScriptedConnection.h"

namespace vexa::test {

/// How a request fails on its way: refused by the back office, answered with nothing in the body of its answer, or
/// lost with the connection.
enum class TFault { Refusal, Empty, HangUp };

/// Stands between the counter and the back office, on a Unix socket of its own. It passes every line on, keeps a copy
/// of every request, and makes the one that it is told to fail. An emptied answer keeps its return code. It empties the
/// answer, or hangs up, after the back office has served the request, so that whatever it did stays done.
class TRelay {
public:
    /// Throws EFailure when it cannot serve.
    explicit TRelay(const QString& backOfficePath);
    ~TRelay();
    Q_DISABLE_COPY_MOVE(TRelay)

    QString SocketPath() const;

    /// The request that comes `count` requests from now (0 for the next) fails in this way.
    void Fail(size_t count, TFault fault);
    /// Every request so far, in the order in which they came.
    std::vector<TSentRequest> Requests() const;

private:
    class TWorker;
    std::unique_ptr<TWorker> worker_;
};

}  // namespace vexa::test
