#pragma once

#include "engine/navigation/NavMesh.h"
#include "game/player/navigation/PlayerRemote.h"

namespace tide::walking {

struct Body;

/// A path to the goal, or to a point near it. One without corners leads straight there, and one that ends at
/// its start goes nowhere. He swims only where no dry way brings him within reach, and from the raft's deck
/// only where the deck leads him nowhere near the thing: one boxed in on the deck that he walks on he comes
/// up to over the deck, or stays where he is. A swimmer climbs aboard to use what the deck reaches, and uses
/// from the water only what stands out in it.
NavMeshPath FindWalkPath(Vec3 start, const PlayerRemote::Goal& target, Vec3 attractionPoint, bool isOnRaft,
                         const Body& body);

} // namespace tide::walking
