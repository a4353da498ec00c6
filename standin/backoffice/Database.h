#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace vexa {

struct TRows {
    QStringList Names;
    QList<QVariantList> Values;

    QVariantMap Record(qsizetype row) const;
};

/// An empty SQLite database in memory, for the thread that made it. It must outlive its statements.
class TDatabase {
public:
    TDatabase();
    ~TDatabase();
    Q_DISABLE_COPY_MOVE(TDatabase)

    QSqlDatabase Connection;
};

/// One SQL statement, prepared once. Whatever fails throws EFailure.
class TStatement {
public:
    TStatement(const TDatabase& database, const QString& sql);

    /// Binds each ":name" to the value of that name, or to an empty text when there is none.
    TRows Run(const QVariantMap& values = {});

private:
    QSqlQuery query_;
    QStringList parameters_;
};

}  // namespace vexa
