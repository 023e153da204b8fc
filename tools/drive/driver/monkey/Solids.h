#pragma once

#include "engine/scene/SceneNode.h"

#include <optional>

namespace tide {

class Collider;

/// A solid thing that a part of a walker's drawn body stands within.
struct Intrusion {
    const Collider* solid = nullptr;
    const SceneNode* part = nullptr;
};

/// The first solid thing, of those that stop the walker and do not walk themselves, that a part of his drawn
/// body stands within deeper than `tolerance`. His body is what is drawn of him from his knees to his
/// shoulders, each part as the capsule that fills its box upright with him: his trunk and what he wears on
/// it, but not what he holds, carries slung to be held or carries in a pack. His legs step over ledges and
/// slopes, and his head and arms reach over and into what he works at. None while he has no walker, or it is
/// off.
std::optional<Intrusion> FindSolidWithin(const SceneNode& walker, float tolerance);

} // namespace tide
