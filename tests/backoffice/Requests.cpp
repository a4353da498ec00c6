/*
 * Builds request objects in the form of the wire and turns answers back into lines of text, so
 * that a test can compare rows as plain strings. Both directions use a body of "fields" and
 * "rows", in which a value belongs to the field at the same position.
 */
#include "Requests.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include "platform/Numbers.h"

namespace vexa::test {

// There must be a first row. A QVariantMap gives its keys and its values() in key order, so values
// stand under their fields only if each row has the same keys as the first.
QJsonObject MakeRequest(int function, const QList<QVariantMap>& rows, int id) {
    QJsonArray fields;
    for (const auto& [name, value] : rows.first().asKeyValueRange()) {
        const int type = value.typeId();
        fields.append(type == QMetaType::Int      ? QJsonArray{name, "I"}
                      : type == QMetaType::Double ? QJsonArray{name, "F", 8}
                                                  : QJsonArray{name, "S", 32});
    }
    QJsonArray values;
    for (const QVariantMap& row : rows) values.append(QJsonArray::fromVariantList(row.values()));
    return {{"id", id}, {"function", function}, {"body", QJsonObject{{"fields", fields}, {"rows", values}}}};
}

QStringList Cells(const QJsonObject& answer, const QString& names) {
    QStringList fields;
    for (const QJsonValue field : answer["body"]["fields"].toArray()) fields << field[0].toString();

    QStringList lines;
    for (const QJsonValue row : answer["body"]["rows"].toArray()) {
        QStringList cells;
        for (const QString& name : names.split(' ')) {
            EXPECT_TRUE(fields.contains(name)) << name.toStdString() << " in " << fields.join(' ').toStdString();
            cells << VarToStr(row[fields.indexOf(name)].toVariant());
        }
        lines << cells.join(' ');
    }
    return lines;
}

}  // namespace vexa::test
