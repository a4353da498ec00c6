#include "counter/Settings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vexa {
namespace {

/// A section may be left out, but not be of another kind.
QVariantMap Section(const QJsonObject& parent, const QString& key) {
    if (parent.contains(key) && !parent[key].isObject()) throw EFailure('"' + key + "\" is not an object");
    return parent[key].toObject().toVariantMap();
}

std::vector<int> Numbers(const QJsonObject& parent, const QString& key) {
    if (parent.contains(key) && !parent[key].isArray()) throw EFailure('"' + key + "\" is not an array");
    std::vector<int> numbers;
    for (const QVariant& number : parent[key].toArray().toVariantList()) numbers.push_back(VarToInt(number));
    return numbers;
}

TCounterSettings Parse(const QByteArray& json) {
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(json, &error).object();
    if (error.error != QJsonParseError::NoError) {
        throw EFailure(QString("%1 at byte %2").arg(error.errorString()).arg(error.offset));
    }
    if (!root.contains("operator")) throw EFailure("\"operator\" is missing");

    TCounterSettings settings{.Operator = Section(root, "operator"),
                              .OperatorBranches = Numbers(root, "operator_branches"),
                              .Review = Numbers(root, "review")};
    for (const QString& name : Section(root, "dictionaries").keys()) {
        for (const auto& [code, caption] : Section(root["dictionaries"].toObject(), name).toStdMap()) {
            settings.Dictionaries[name][code] = VarToStr(caption);
        }
    }
    for (const auto& [number, name] : Section(root, "branches").toStdMap()) {
        settings.Branches[StrToInt(number)] = VarToStr(name);
    }
    for (const auto& [id, entry] : Section(root, "functions").toStdMap()) {
        const QVariantMap function = entry.toMap();
        const QString passwordType = VarToStr(function["password_type"]) + '0';
        settings.Functions.push_back({StrToInt(id), VarToStr(function["flags"]), passwordType[0]});
    }
    return settings;
}

}  // namespace

TCounterSettings ReadCounterSettings(const QString& fileName) {
    try {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) throw EFailure(file.errorString());
        return Parse(file.readAll());
    } catch (const EFailure& failure) {
        throw EFailure("cannot read " + fileName + ": " + failure.what());
    }
}

}  // namespace vexa
