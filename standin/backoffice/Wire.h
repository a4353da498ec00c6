#pragma once

#include <QJsonObject>

#include "backoffice/Database.h"

namespace vexa {

/// The rows of a request's body, each value of its field's type. A blank text arrives empty.
/// Throws EConvertError when a number is none.
QList<QVariantMap> DecodeBody(const QJsonObject& body);

/// Frees each row as soon as it is encoded, so that a long answer is not held twice.
QJsonObject EncodeBody(TRows rows);

}  // namespace vexa
