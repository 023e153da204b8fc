#pragma once

#include "content/islands/kit/Island.h"

namespace tide {

/// One end of a decked hull: cut off square at the origin, and running to a point toward +x.
struct HullEnd {
    float length;
    float beam;
    float height; ///< Of the rail.
    Color paint;
    Color deck = palette::WOOD_LIGHT;
};

inline constexpr Color HULL_BOTTOM = palette::RUST;

void BuildHullEnd(MeshKit& kit, const HullEnd& hull);
/// Boxes under `parent` that stop a walker where the end is drawn: steps along it, each narrower than the
/// last as the hull narrows toward its point. `cut` is the square cut's place on the parent's x axis, and
/// `toward` +1 or -1 the way that the end points along it.
void BlockHullEnd(SceneNode& parent, const HullEnd& hull, float cut, float toward);
void BuildLifebuoy(MeshKit& kit);
void BuildGull(MeshKit& kit);

/// A fire that burns, in a ring of stones.
void AddCampfire(Island& island, Spot spot);

/// What sailors leave behind, and what lives on a rocky coast.
namespace scenery {

Prop Anchor();
Prop Cargo();
Prop LoosePlanks();
Prop Lifebuoy();
Prop LampPost();
Prop MooringPost();
Prop HullRibs();
Prop Jetty();
Prop WhaleBones();
Prop Gull();
Prop Nest();
Prop SeaStack();
Prop Heather();
Prop Reeds();

} // namespace scenery

} // namespace tide
