#include "backoffice/Wire.h"

#include <QJsonArray>

#include "platform/Numbers.h"

namespace vexa {
namespace {

constexpr int kScale = 8;
constexpr int kWidth = 255;

QVariant DecodeValue(const QString& type, const QVariant& value) {
    if (type == "I") return VarToInt64(value);
    if (type == "F") return VarToFloat(value);
    const QString text = VarToStr(value).section(QChar(0), 0, 0);
    return text.trimmed().isEmpty() ? QString() : text;
}

QJsonArray EncodeField(const QString& name, const QVariant& sample) {
    switch (sample.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return {name, "I"};
    case QMetaType::Double:
        return {name, "F", kScale};
    default:
        return {name, "S", kWidth};
    }
}

}  // namespace

QList<QVariantMap> DecodeBody(const QJsonObject& body) {
    const QJsonArray fields = body["fields"].toArray();
    const QJsonArray rows = body["rows"].toArray();
    QList<QVariantMap> records;
    for (const QJsonValue row : rows) {
        QVariantMap& record = records.emplace_back();
        for (qsizetype column = 0; column < fields.size(); ++column) {
            const QJsonValue field = fields[column];
            record.insert(field[0].toString(), DecodeValue(field[1].toString(), row[column].toVariant()));
        }
    }
    return records;
}

QJsonObject EncodeBody(TRows rows) {
    const QVariantList first = rows.Values.value(0);
    QJsonArray fields;
    for (const QString& name : rows.Names) fields.append(EncodeField(name, first.value(fields.size())));
    QJsonArray values;
    while (!rows.Values.isEmpty()) values.append(QJsonArray::fromVariantList(rows.Values.takeFirst()));
    return {{"fields", fields}, {"rows", values}};
}

}  // namespace vexa
