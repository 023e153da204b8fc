#pragma once

#include "engine/animation/AnimationClip.h"

/// Every movement of the hero's figure.
namespace tide::hero_clips {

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
