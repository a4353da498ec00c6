#pragma once

#include <QImage>

namespace vexa {

/// A drawn head and shoulders, in colours that follow from `whose`.
QImage DrawPortrait(const QString& whose, QSize size);

}  // namespace vexa
