#pragma once

#include "game/sea/Throwing.h"

namespace tide {

class SceneNode;

/// The thrown hook, its rope and both rods, with the speeds at which they are thrown.
void RegisterTackle();
ThrowSettings GetHookThrow();
/// A splash on the water, under or over the node.
void SplashAt(const SceneNode& node);

} // namespace tide
