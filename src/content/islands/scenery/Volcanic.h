#pragma once

#include "content/islands/kit/Island.h"

namespace tide {

/// Tints the sea, and sets embers adrift.
void AddScorchedAir(Island& island);
/// A smoking cone with a lake of lava, `2.6 * scale` in radius.
void AddCrater(Island& island, Spot spot);
/// A glowing stream that follows the ground through the points. Nobody can cross it, and its heat burns
/// whoever stands against its crust. The name is its mesh's.
void AddLavaFlow(Island& island, const std::string& name, const std::vector<Vec2>& points);

/// What stands on the islands of the hot sea.
namespace scenery {

Prop BasaltColumns();
Prop CharredTree();
Prop Cactus();
Prop Cinders();
Prop DryGrass();
Prop FireLily();
Prop Sulphur();
Prop Pillar();
Prop FallenPillar();
Prop Flagstones();

} // namespace scenery

} // namespace tide
