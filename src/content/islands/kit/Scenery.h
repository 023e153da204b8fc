#pragma once

#include "content/islands/kit/Island.h"

namespace tide {

/// Things to look at, for `Island::Place` and `Island::Scatter`. Nothing here looks like a resource.
namespace scenery {

Prop GrassTuft();
Prop Flowers();
Prop Fern();
Prop Bush();
Prop ShadeTree();
Prop Pebbles();
Prop Boulder();
Prop Crag();
Prop Shell();
Prop Starfish();
Prop Driftwood();
Prop Coral();
Prop Rowboat();
Prop Tent();
Prop ColdCampfire();

} // namespace scenery

} // namespace tide
