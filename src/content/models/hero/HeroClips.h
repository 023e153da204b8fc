#pragma once

#include "engine/animation/AnimationClip.h"

/// Every movement of the hero's figure.
namespace tide::hero_clips {

/// In the water the hero's origin is at the surface, and his hips this far under it as he treads water.
inline constexpr float TREADING_DEPTH = 0.98f;

// Getting about
AnimationClip Idle();
AnimationClip Run();
AnimationClip TreadWater();
AnimationClip Swim();

// Fidgets
AnimationClip ScanHorizon();
AnimationClip Stretch();
AnimationClip ScratchHead();

// Hook and rod
AnimationClip Throw();
AnimationClip PullRope();
AnimationClip Cast();
AnimationClip HoldRod();
AnimationClip Reel();

// Work. Each blow lands halfway through its clip.
AnimationClip Chop();
AnimationClip Mine();
AnimationClip Dig();
AnimationClip Slash();
AnimationClip Gather();

// Searching
AnimationClip SearchChest();
AnimationClip SearchGround();
AnimationClip PickLock();
AnimationClip SearchAfloat();

// Fighting
AnimationClip CarryMusket();
AnimationClip Strike();
AnimationClip FireMusket();
AnimationClip ShootBow();
AnimationClip Flinch();
AnimationClip FallDead();
AnimationClip Drown();

} // namespace tide::hero_clips
