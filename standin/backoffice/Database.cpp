#include "backoffice/Database.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>

#include "platform/Errors.h"

namespace vexa {
namespace {

[[noreturn]] void Throw(const QSqlError& error) {
    throw EFailure("演示后台数据库错误：" + error.text());
}

/// Qt would bind a text that was never assigned as NULL, which equals nothing.
QVariant Bindable(const QVariant& value) {
    const bool blank = !value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
    return blank ? QString("") : value;
}

}  // namespace

QVariantMap TRows::Record(qsizetype row) const {
    QVariantMap record;
    for (qsizetype column = 0; column < Names.size(); ++column) record.insert(Names[column], Values[row][column]);
    return record;
}

TDatabase::TDatabase() : Connection(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString())) {
    Connection.setDatabaseName(":memory:");
    if (!Connection.open()) Throw(Connection.lastError());
}

TDatabase::~TDatabase() {
    const QString name = Connection.connectionName();
    Connection = {};
    QSqlDatabase::removeDatabase(name);
}

TStatement::TStatement(const TDatabase& database, const QString& sql) : query_(database.Connection) {
    query_.setForwardOnly(true);
    if (!query_.prepare(sql)) Throw(query_.lastError());

    static const QRegularExpression kParameter(R"(:\w+)");
    for (const QRegularExpressionMatch& match : kParameter.globalMatch(sql)) parameters_ << match.captured();
    parameters_.removeDuplicates();
}

TRows TStatement::Run(const QVariantMap& values) {
    for (const QString& parameter : std::as_const(parameters_)) {
        query_.bindValue(parameter, Bindable(values.value(parameter.mid(1))));
    }
    if (!query_.exec()) Throw(query_.lastError());

    TRows rows;
    const QSqlRecord columns = query_.record();
    for (int column = 0; column < columns.count(); ++column) rows.Names << columns.fieldName(column);
    while (query_.next()) {
        QVariantList& row = rows.Values.emplace_back();
        for (int column = 0; column < columns.count(); ++column) row << query_.value(column);
    }
    if (query_.lastError().isValid()) Throw(query_.lastError());
    return rows;
}

}  // namespace vexa
