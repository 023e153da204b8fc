#pragma once

#include "engine/base/Math.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"

namespace tide {
class SceneNode;
} // namespace tide

/// Where a walk on the raft may end and which way it keeps: the floors under the hero, the rim past them
/// where he counts as in the water, and the body that the things on the deck press aside as he squeezes by.
namespace tide::walking {

/// Where on the raft a walk may end. The dry way runs a little past the floors, over a rim where the hero
/// stands on the planks' edge but counts as in the water, and is drawn back aboard as soon as he stops: no
/// walk ends there. Ashore, anywhere.
enum class Footing { Anywhere, AboardOrAfloat, Aboard };

/// The walker's body as it brushes past what stands beside his way: the way's edge keeps nearer the things on
/// the deck than his side does, and they press him out of it.
struct Body {
    float radius = 0;
    LayerMask solids = ALL_LAYERS;
};

Body FindBody(const SceneNode& walker);

/// Whether the cell of the raft's board under the place has a floor: there the hero counts as out of the
/// water, though the planks' edge may stand a little past the cell. Past it he is in the water, except that
/// one who steps off the floors goes on counting as out of it for a little way.
bool IsOverTheFloors(Vec3 place);

/// Whether the path ends where its footing asks. The hero stops at the end, or short of it by no more than
/// half a stride, and stands on the floors only if they lie under that stretch too, where his body comes to
/// rest beside what he stops by. A walk that is to end aboard keeps to the floors on
/// its way as well.
bool EndsWithFooting(const NavMeshPath& path, Footing footing, const NavMeshFilter& dryFilter,
                     const Body& body);

/// A path by the filter from one place on the raft to another that keeps to the floors, if one does: the
/// shortest way cuts across the rim where the deck turns a corner, and then he goes by the middles of the
/// floors between.
NavMeshPath FindPathOverTheFloors(Vec3 from, Vec3 to, const NavMeshFilter& filter, const Body& body);

/// Where the hero comes to rest at the end of a walk along the path on the raft: a little short of its end,
/// and from there on the rim, drawn straight back aboard.
Vec3 FindWhereTheWalkRests(const NavMeshPath& path);

/// The path on the raft with its end moved to where the hero comes to rest on the floors after it, and led
/// over the floors all the way. The dry way keeps a body's width from what stands on the deck, which in a
/// lane no wider than the hero lies wholly on the rim, and it cuts across the rim where the deck turns a
/// corner; past the floors the rim counts as the sea, and he would go into the water and out again on his
/// way. Led by points over the floors, by the floors' middles where the deck turns, he brushes along the
/// stations beside his way instead, as near the floors' edge as they let him. A path that does not start
/// over the floors, that comes to rest off them, or that keeps over them already, is kept as it is.
NavMeshPath KeepOverTheFloors(const NavMeshPath& path);

} // namespace tide::walking
