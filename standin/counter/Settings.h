#pragma once

#include <QMap>
#include <QVariantMap>

#include <vector>

namespace vexa {

struct TFunctionSettings {
    int Id = 0;
    QString Flags;
    QChar PasswordType;
};

/// What counter.json holds.
struct TCounterSettings {
    QVariantMap Operator;
    QMap<QString, QMap<QString, QString>> Dictionaries;
    QMap<int, QString> Branches;
    std::vector<int> OperatorBranches;
    std::vector<TFunctionSettings> Functions;
    std::vector<int> Review;
};

/// Throws EFailure with what is wrong with the file.
TCounterSettings ReadCounterSettings(const QString& fileName);

}  // namespace vexa
