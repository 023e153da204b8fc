#pragma once

#include "engine/base/Math.h"
#include "game/player/navigation/RaftFooting.h"

namespace tide::walking {

/// The way to head along `offset`, toward the walk's `goal`, that passes round the nearest creature standing
/// in it, with room for a body of `radius`: a creature is as solid to the hero as a wall, but no path goes
/// round it, for it stands where the ground is free and moves on. Unchanged when none is in the way; a
/// creature at the goal, as remains that he comes to search, is come up to. It is passed on the goal's side,
/// unless a wall or rock stands there beside it and the other side is free.
Vec3 PassCreatures(Vec3 position, Vec3 offset, Vec3 goal, const Body& body);

} // namespace tide::walking
