#pragma once

#include <QJsonObject>

#include "backoffice/Database.h"

namespace vexa {

/// The rows of a request's body, each value of its field's type. A blank text arrives empty.
/// Throws EConvertError when a number is none.
QList<QVariantMap> DecodeBody(const QJsonObject& body);

QJsonObject EncodeBody(const TRows& rows);

}  // namespace vexa
