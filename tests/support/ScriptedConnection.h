#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "backoffice/BackOffice.h"
#include "host/Comm.h"

namespace vexa::test {

/// A request as it would go on the wire.
struct TSentRequest {
    int Function = 0;
    int Branch = 0;
    int Node = 0;
    int Timeout = 0;
    QString Layout;  ///< "op_branch_no:I operator_no:S18 vexaapply_rate:F8"
    QList<QVariantMap> Rows;
    int ReceiveCalls = 0;

    /// The request that this envelope of the wire carries.
    static TSentRequest Of(const QJsonObject& envelope);

    /// A value of the first row, as text.
    QString operator[](const QString& field) const;
    /// Values of one row, as text: Values("stock_code vexa_term") gives "600000|14".
    QString Values(const QString& fields, int row = 0) const;
};

/// How the counterparty answers one request.
struct TReply {
    enum class TKind { Demo, Given, Silence, SendFailure, Unreadable };

    TKind Kind = TKind::Demo;
    int Code = 0;
    QList<QVariantMap> Rows;
    QVariantMap Changes;
    std::function<void()> Meanwhile;

    static TReply With(QList<QVariantMap> rows) { return {TKind::Given, 0, std::move(rows)}; }
    static TReply NoRows() { return With({}); }
    static TReply Refusal(int errorNo, const QString& errorInfo);
    static TReply Silence() { return {TKind::Silence}; }
    static TReply SendFailure() { return {TKind::SendFailure}; }
    static TReply Unreadable() { return {TKind::Unreadable}; }
    /// The demo back office's answer with these values in every row; an invalid value takes the field away.
    static TReply DemoWith(QVariantMap changes) { return {.Changes = std::move(changes)}; }
    /// The demo back office's answer, after one slice of waiting in which `meanwhile` runs.
    static TReply After(std::function<void()> meanwhile) { return {.Meanwhile = std::move(meanwhile)}; }
};

/// Records every request and answers as scripted, or else as the demo back office does. It never really waits.
class TScriptedConnection : public IConnection {
public:
    TBackOffice Demo;
    std::vector<TSentRequest> Sent;
    /// Asked first, for every request.
    std::function<std::optional<TReply>(const TSentRequest&)> Intercept;

    /// For the next request of that function that has no reply yet.
    void Next(int function, TReply reply) { next_[function].push_back(std::move(reply)); }
    void Always(int function, TReply reply) { always_[function] = std::move(reply); }

    std::vector<int> Functions() const;
    std::vector<TSentRequest> All(int function) const;
    /// Throws when there has been none.
    TSentRequest Last(int function) const;

    int Send(const QByteArray& envelope, int timeout) override;
    int Receive(int handle, int wait, QByteArray& reply) override;
    void Abandon(int handle) override { awaited_.erase(handle); }
    int ErrorNo() const override { return -2; }
    QString ErrorText() const override { return "链路不通"; }

private:
    struct TAwaited {
        size_t Index;
        std::optional<QByteArray> Reply;
        std::function<void()> Meanwhile;
    };

    TReply ReplyTo(const TSentRequest& request);

    std::map<int, std::deque<TReply>> next_;
    std::map<int, TReply> always_;
    std::map<int, TAwaited> awaited_;
    int lastHandle_ = 0;
};

}  // namespace vexa::test
