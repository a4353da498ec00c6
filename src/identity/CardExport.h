#pragma once

#include "identity/CardData.h"

namespace vexa {

/// Exports a card that has just been read into the folder `exportPath` + its number: copies of the images that lie in
/// the host's trade folder, and a table of one record with the card's data and the copies' digests.
bool SaveIdInfoFiles(const TCardData& card, const QString& exportPath);

}  // namespace vexa
