#pragma once

#include "engine/render/ParticleSystem.h"

/// The particle effects that many things share.
namespace tide::particles {

// Bursts.

ParticleSettings Splash();
ParticleSettings SplashRing();
ParticleSettings Splinters();
ParticleSettings Sparkles();

// Streams.

ParticleSettings Flames();
ParticleSettings Smoke();
/// Falls from its node over as much as the camera sees; it waits for `Play`.
ParticleSettings Rain();
/// The rings that rain makes, for a node on the water line; it waits for `Play`.
ParticleSettings RainRings();

} // namespace tide::particles
