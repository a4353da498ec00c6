/*
 * Plays the counterparty's end of the connection without any real waiting. Send decodes and
 * records the request, picks a reply and packs it at once under a new handle; Receive then hands
 * the bytes out. Intercept chooses first, then the function's queue, then its standing reply,
 * which means the demo back office unless Always has set another. A handle lives until its reply
 * is received or it is abandoned.
 */
#include "support/ScriptedConnection.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <utility>

#include "counter/Packers.h"
#include "platform/Numbers.h"

namespace vexa::test {
namespace {

QList<QVariantMap> RowsOf(const QJsonValue& body) {
    QList<QVariantMap> rows;
    const QJsonArray fields = body["fields"].toArray();
    for (const QJsonValue values : body["rows"].toArray()) {
        QVariantMap& row = rows.emplace_back();
        // Names and values are paired by position: the field ["stock_code", "S", 6] in first place
        // names the first value of each row.
        for (qsizetype i = 0; i < fields.size(); ++i) row[fields[i][0].toString()] = values[i].toVariant();
    }
    return rows;
}

QByteArray ReplyOf(int code, QList<QVariantMap> rows, const QVariantMap& changes) {
    QJsonArray fields;
    QJsonArray values;
    for (QVariantMap& row : rows) {
        row.insert(changes);
        // Runs after the changes are merged, so an invalid change removes a field that the demo
        // did supply.
        row.removeIf([](const QVariantMap::iterator& entry) { return !entry->isValid(); });
        values.append(QJsonArray::fromVariantList(row.values()));
    }
    // The names come from the first row, so the rows must agree in their fields. Values line up
    // with names because a QVariantMap keeps its keys sorted. Without rows there are no fields
    // either.
    for (const QString& name : rows.value(0).keys()) fields.append(QJsonArray{name, "S", 255});
    return TWireAnswer{0, code, QJsonDocument(QJsonObject{{"fields", fields}, {"rows", values}}).toJson()}.Reply();
}

}  // namespace

TSentRequest TSentRequest::Of(const QJsonObject& envelope) {
    QStringList layout;
    for (const QJsonValue field : envelope["body"]["fields"].toArray()) {
        // ["operator_no", "S", 18] becomes "operator_no:S18"; a field without a size ends after
        // its type, as in "op_branch_no:I".
        layout << field[0].toString() + ':' + field[1].toString() + field[2].toVariant().toString();
    }
    return {envelope["function"].toInt(), envelope["branch"].toInt(), envelope["node"].toInt(),
            envelope["timeout"].toInt(),  layout.join(' '),           RowsOf(envelope["body"])};
}

QString TSentRequest::operator[](const QString& field) const {
    return Values(field);
}

QString TSentRequest::Values(const QString& fields, int row) const {
    QStringList values;
    // A missing field or row shows as this marker, which keeps it apart from a value that was sent
    // empty.
    for (const QString& field : fields.split(' ')) values << VarToStr(Rows.value(row).value(field, "<no such field>"));
    return values.join('|');
}

TReply TReply::Refusal(int errorNo, const QString& errorInfo) {
    return {TKind::Given, errorNo, {{{"error_no", errorNo}, {"error_info", errorInfo}, {"error_pathinfo", "F1()"}}}};
}

std::vector<int> TScriptedConnection::Functions() const {
    std::vector<int> functions;
    for (const TSentRequest& request : Sent) functions.push_back(request.Function);
    return functions;
}

std::vector<TSentRequest> TScriptedConnection::All(int function) const {
    std::vector<TSentRequest> requests = Sent;
    std::erase_if(requests, [function](const TSentRequest& request) { return request.Function != function; });
    return requests;
}

TSentRequest TScriptedConnection::Last(int function) const {
    const std::vector<TSentRequest> requests = All(function);
    if (requests.empty()) throw std::logic_error("no request " + std::to_string(function) + " was sent");
    return requests.back();
}

TReply TScriptedConnection::ReplyTo(const TSentRequest& request) {
    if (auto reply = Intercept ? Intercept(request) : std::nullopt) return *reply;
    std::deque<TReply>& queue = next_[request.Function];
    // A function seen for the first time gets a default TReply here, whose kind is Demo.
    if (queue.empty()) return always_[request.Function];
    TReply reply = std::move(queue.front());
    queue.pop_front();
    return reply;
}

int TScriptedConnection::Send(const QByteArray& envelope, int /*timeout*/) {
    const QJsonObject request = QJsonDocument::fromJson(envelope).object();
    // Recorded before the reply is chosen, so a request whose sending fails is in Sent too.
    const TReply reply = ReplyTo(Sent.emplace_back(TSentRequest::Of(request)));
    if (reply.Kind == TReply::TKind::SendFailure) return -1;

    TAwaited awaited{.Index = Sent.size() - 1, .Meanwhile = reply.Meanwhile};
    if (reply.Kind == TReply::TKind::Demo) {
        // The demo answers now, so whatever Meanwhile changes later does not affect this reply.
        const QJsonObject answer = Demo.Answer(request);
        awaited.Reply = ReplyOf(answer["code"].toInt(), RowsOf(answer["body"]), reply.Changes);
    } else if (reply.Kind == TReply::TKind::Given) {
        awaited.Reply = ReplyOf(reply.Code, reply.Rows, {});
    } else if (reply.Kind == TReply::TKind::Unreadable) {
        awaited.Reply = "?";
    }
    // Silence arrives here without a Reply, which Receive reports as -1 on every call.
    awaited_[++lastHandle_] = std::move(awaited);
    return lastHandle_;
}

int TScriptedConnection::Receive(int handle, int /*wait*/, QByteArray& reply) {
    // Throws for a handle that has already been answered or abandoned.
    TAwaited& awaited = awaited_.at(handle);
    // Sent is public and may have been shortened by a test since the request went out.
    if (awaited.Index < Sent.size()) ++Sent[awaited.Index].ReceiveCalls;
    if (awaited.Meanwhile) {
        // Queued rather than called, so it runs when the caller next handles events, not inside
        // Receive. The exchange empties it, so the next call goes on to the reply.
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::exchange(awaited.Meanwhile, {}),
                                  Qt::QueuedConnection);
        return -1;
    }
    if (!awaited.Reply) return -1;
    reply = *awaited.Reply;
    awaited_.erase(handle);
    return 0;
}

}  // namespace vexa::test
