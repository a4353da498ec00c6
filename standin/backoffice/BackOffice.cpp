/*
 * Answers requests by running the SQL statements held for a function number. Answer decodes the
 * request and turns refusals and EFailure into error answers. Serve wraps the work in one
 * transaction and handles trial runs, while RunFunction runs the statements until one refuses. The
 * statements of a function are built at its first call and reused afterwards.
 */
#include "backoffice/BackOffice.h"

#include <QCryptographicHash>
#include <QScopeGuard>

#include "backoffice/Scripts.h"
#include "backoffice/Wire.h"
#include "platform/Errors.h"

namespace vexa {
namespace {

constexpr int kCannotServe = 100;
constexpr int kCheckClientPassword = 120000;
constexpr int kRegisterCounterReview = 121042;

/// These take many rows, and answer a refused row with a row instead of an error.
bool IsBatch(int function) {
    return function == 215662 || function == 215663 || function == 215664;
}

/// The number of the refusal that the rows hold, or 0.
int ErrorNo(const TRows& rows) {
    // Only the first column of the first row is examined, so a refusal must put "error_no" first.
    // Text that is not a number reads as 0, which means success.
    return !rows.Values.isEmpty() && rows.Names.first() == "error_no" ? rows.Values.first().first().toInt() : 0;
}

void Append(TRows& rows, const TRows& more) {
    // Column names are taken over only while there are no rows. Later rows are added under the
    // names already there, so statements that both select rows must agree on their columns.
    if (rows.Values.isEmpty() && !more.Names.isEmpty()) rows.Names = more.Names;
    rows.Values += more.Values;
}

QJsonObject MakeAnswer(const QJsonObject& request, int code, TRows rows) {
    return {{"id", request["id"].toInteger()}, {"code", code}, {"body", EncodeBody(std::move(rows))}};
}

QJsonObject MakeError(const QJsonObject& request, int errorNo, const QString& text) {
    const QString path = "F" + QString::number(request["function"].toInt()) + "()";
    return MakeAnswer(request, errorNo, {{"error_no", "error_info", "error_pathinfo"}, {{errorNo, text, path}}});
}

}  // namespace

TBackOffice::TBackOffice() {
    for (const QString& sql : SetUpStatements()) Query(sql);
}

QJsonObject TBackOffice::Answer(const QJsonObject& request) {
    try {
        const int function = request["function"].toInt();
        TRows rows = Serve(function, DecodeBody(request["body"].toObject()));
        // A batch gets code 0 even when rows were refused, so its caller has to look for refusals
        // in the rows themselves.
        if (IsBatch(function) || ErrorNo(rows) == 0) return MakeAnswer(request, 0, std::move(rows));
        return MakeError(request, ErrorNo(rows), rows.Record(0)["error_info"].toString());
    } catch (const EFailure& failure) {
        return MakeError(request, kCannotServe, failure.what());
    }
}

QList<QVariantMap> TBackOffice::Query(const QString& sql, const QVariantMap& values) {
    const TRows rows = TStatement(database_, sql).Run(values);
    QList<QVariantMap> records;
    for (qsizetype row = 0; row < rows.Values.size(); ++row) records << rows.Record(row);
    return records;
}

TRows TBackOffice::Serve(int function, const QList<QVariantMap>& requestRows) {
    // Without request rows this is an empty map: an ordinary function still runs once, with no
    // fields, while a batch runs nothing.
    const QVariantMap first = requestRows.value(0);
    database_.Connection.transaction();
    // Rolls back on every way out until it is dismissed: an exception, a trial run or a failed
    // commit.
    auto undo = qScopeGuard([this] { database_.Connection.rollback(); });

    TRows answer;
    // A refused row does not end a batch. The rows after it still run, and all share one
    // transaction.
    for (const QVariantMap& row : IsBatch(function) ? requestRows : QList{first}) {
        Append(answer, RunFunction(function, row));
    }

    // A function under review is sent twice. The first time is a trial, which is judged and then undone.
    if (first["audit_action"] == "4") return ErrorNo(answer) == 0 ? TRows() : answer;
    if (!database_.Connection.commit()) throw EFailure("演示后台无法保存数据");
    undo.dismiss();
    return answer;
}

TRows TBackOffice::RunFunction(int function, QVariantMap values) {
    // `values` is a private copy, so fields can be added for the statements. For the two password
    // functions they receive the outcome of the check as `password_ok`.
    values["function"] = function;
    if (function == kCheckClientPassword) {
        values["password_ok"] = IsPassword(values["user_id"], values["password_type"], values["password"]);
    } else if (function == kRegisterCounterReview) {
        values["password_ok"] = IsPassword(values["audit_operator_no"], "review", values["auditop_password"]);
    }

    TRows answer;
    for (TStatement& statement : StatementsOf(function)) {
        const TRows rows = statement.Run(values);
        // A refusal replaces the answer: rows from earlier statements are dropped, so "error_no"
        // stays in front.
        if (ErrorNo(rows) != 0) return rows;
        Append(answer, rows);
    }
    return answer;
}

std::list<TStatement>& TBackOffice::StatementsOf(int function) {
    if (!functions_.contains(function)) {
        std::list<TStatement> statements;
        for (const QString& sql : FunctionStatements(function)) statements.emplace_back(database_, sql);
        // Thrown before anything is stored, so an unknown number is refused anew at each call
        // instead of leaving an empty entry in the map.
        if (statements.empty()) throw EFailure("功能号" + QString::number(function) + "不存在");
        functions_[function] = std::move(statements);
    }
    return functions_[function];
}

bool TBackOffice::IsPassword(const QVariant& userId, const QVariant& type, const QVariant& password) {
    const QVariantMap stored = Query("SELECT salt, hash FROM password WHERE user_id = :id AND password_type = :type",
                                     {{"id", userId}, {"type", type}})
                                   .value(0);
    const QByteArray salted = (stored["salt"].toString() + password.toString()).toUtf8();
    // For an unknown user the stored hash is empty and cannot equal the 64 hex digits computed
    // here, so the check fails without a separate test.
    return QCryptographicHash::hash(salted, QCryptographicHash::Sha256).toHex() == stored["hash"].toByteArray();
}

}  // namespace vexa
