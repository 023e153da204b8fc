#pragma once

#include "content/islands/kit/Island.h"
#include "content/islands/kit/Resources.h"

namespace tide {

// What makes two visits to a drifting island differ. The draws follow from the visit's seed and the spot.

void PlaceOneOf(Island& island, const std::vector<Prop>& props, Spot spot);
void AddOneOf(Island& island, const std::vector<Resource>& kinds, Spot spot);
/// The object is only there on about that share of the visits.
void MakeOccasional(Island& island, SceneObjectBeh& object, int percent);

/// Shows `there` in that sea, and `elsewhere` in the others.
void PlaceBySea(Island& island, const std::string& seaId, const Prop& there, const Prop& elsewhere,
                Spot spot);
/// In that sea the object holds a roll of another table.
void OverrideLoot(SceneObjectBeh& object, const std::string& seaId, const std::string& lootId);

} // namespace tide
