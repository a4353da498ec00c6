#pragma once

#include <QJsonObject>
#include <QVariantMap>

namespace vexa::test {

/// A request of the wire. The first row gives the fields and their types.
QJsonObject MakeRequest(int function, const QList<QVariantMap>& rows, int id = 1);

/// For each row of an answer the values of the named fields, all separated by blanks. A missing field fails the test.
QStringList Cells(const QJsonObject& answer, const QString& names);

}  // namespace vexa::test
