#pragma once

#include <QJsonObject>
#include <QList>
#include <QVariantMap>

#include <list>
#include <map>

#include "backoffice/Database.h"

namespace vexa {

/// The demo back office, with fresh demo data (docs/demo-data.md). Use it on the thread that made it.
///
/// A function is the statements that sql/functions holds for it. They run in order with the request's fields bound by
/// name, and ":function" bound to the function's id; the rows that they select are the answer. A row that begins with
/// an "error_no" other than 0 is a refusal, after which no further statement runs.
class TBackOffice {
public:
    TBackOffice();

    /// Takes and gives one object of the wire. Whatever goes wrong becomes an error answer.
    QJsonObject Answer(const QJsonObject& request);

    /// Runs one statement, with each ":name" bound to values["name"]. Throws EFailure when it is faulty.
    QList<QVariantMap> Query(const QString& sql, const QVariantMap& values = {});

private:
    TRows Serve(int function, const QList<QVariantMap>& requestRows);
    TRows RunFunction(int function, QVariantMap values);
    std::list<TStatement>& StatementsOf(int function);
    bool IsPassword(const QVariant& userId, const QVariant& type, const QVariant& password);

    TDatabase database_;
    std::map<int, std::list<TStatement>> functions_;
};

}  // namespace vexa
