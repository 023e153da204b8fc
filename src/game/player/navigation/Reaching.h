#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Math.h"
#include "engine/navigation/NavMesh.h"

namespace tide {
class Collider;
class SceneNode;
} // namespace tide

/// How the hero on a walk reaches a thing: what stands in his way, how far he is from its side, and whether
/// from a place he stands at it or only near it.
namespace tide::walking {

/// Of the ray by which the end of a path is seen to lie beside the goal: above the deck and the ground.
constexpr float KNEE_HEIGHT = 0.5f;

/// How far from the side of a thing the hero still reaches it.
constexpr float USE_REACH = 1;

/// What stands in a walker's way: neither an area, nor a walker, nor the ground he walks on.
bool IsObstacle(const Collider& collider);

/// Whether the place lies on the deck or the ground, out of the water.
bool IsDry(Vec3 place, const NavMeshFilter& dryFilter);

/// The box of the thing's solid parts; of its area when it is one, as a station's use zone, which is as large
/// as the station; or a point at its middle when it has neither.
Bounds FindBulk(const SceneNode& thing);

/// How far the place lies from the thing's side, seen from above.
float DistanceFromSide(Vec3 place, const Bounds& bulk);

/// How far the place lies from the thing, seen from above: from the side of its solid parts; or, for a thing
/// that is only an area, as a body to be searched, from the nearest of its areas as each is shaped. The box
/// round a ball reaches out past it at the corners, where the hero's sight of the ball does not.
float DistanceFromThing(Vec3 place, const SceneNode& thing);

/// Whether from there the hero reaches the thing, and not only something that stands before it: the first
/// thing in the way to its middle, or to the nearest point of its side a little within, is the thing's own,
/// or nothing is but a railing, which he reaches over. A long machine moored behind two stations is met at
/// its end, past them, though its middle lies behind one.
bool IsBeside(Vec3 place, const SceneNode& goal);

/// Where a walk to a thing may end: at it, with nothing else that he can use nearer; or, failing that, nearer
/// it than to anything else, as by the corner of a machine that its neighbours all but hide; or at least
/// within his reach of it.
enum class Standing { AtIt, NearerIt, WithinReach };

/// Whether from the place the hero reaches the thing, and stands at it as asked.
bool IsStandingBy(Vec3 place, const SceneNode& thing, Standing standing);

/// Whether only a swim brings him from the start within reach of the thing: it stands out in the water, with
/// no spot of the deck or the ground within reach of it, or the deck beside it is parted from his own, by a
/// station that fills the way or a floor that a shark took.
bool IsReachedBySwimmingAlone(Vec3 start, const SceneNode& thing, const NavMeshFilter& dryFilter);

} // namespace tide::walking
