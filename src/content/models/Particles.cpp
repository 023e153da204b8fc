/*
 * Describes each effect as a `ParticleSettings` value, which the caller gets as its own copy.
 * One-off effects set `burst` and continuous ones set `rate`; fields left out keep their defaults.
 * Designated initialisers must follow the order in which the struct declares its fields, so a new
 * one has to go in its proper place.
 */
#include "content/models/Particles.h"

#include "content/models/Palette.h"

namespace tide::particles {

using namespace palette;

// Before scatter, a drop thrown up at 3.6 against a gravity of 12 is back at its starting height
// after 0.6, just inside its lifetime.
ParticleSettings Splash() {
    return {.shape = ParticleShape::Drop,
            .burst = 18,
            .lifetime = 0.65f,
            .area = {0.4f, 0, 0.4f},
            .velocity = {0, 3.6f, 0},
            .scatter = 1.8f,
            .gravity = 12,
            .startSize = 0.2f,
            .endSize = 0.08f,
            .startColor = FOAM};
}

ParticleSettings SplashRing() {
    return {.shape = ParticleShape::Ripple,
            .burst = 2,
            .lifetime = 0.8f,
            .startSize = 0.4f,
            .endSize = 2,
            .startColor = FOAM};
}

// Chips outlive their arc: they return to their starting height after about 0.67 and sink some
// 0.64 below it by 0.8.
ParticleSettings Splinters() {
    return {.shape = ParticleShape::Chip,
            .burst = 14,
            .lifetime = 0.8f,
            .area = {0.6f, 0, 0.6f},
            .velocity = {0, 4, 0},
            .scatter = 2.4f,
            .gravity = 12,
            .startSize = 0.28f,
            .endSize = 0.2f,
            .startColor = WOOD_LIGHT,
            .endColor = WOOD};
}

ParticleSettings Sparkles() {
    return {.shape = ParticleShape::Star,
            .burst = 26,
            .lifetime = 1.1f,
            .area = {0.8f, 1.2f, 0.8f},
            .velocity = {0, 2.5f, 0},
            .scatter = 2.6f,
            .drag = 2,
            .startSize = 0.5f,
            .endSize = 0.1f,
            .startColor = GOLD,
            .glows = true};
}

ParticleSettings Flames() {
    return {.shape = ParticleShape::Puff,
            .rate = 26,
            .lifetime = 0.55f,
            .area = {0.3f, 0, 0.3f},
            .velocity = {0, 1.1f, 0},
            .scatter = 0.2f,
            .startSize = 0.42f,
            .endSize = 0.1f,
            .startColor = Color::Hex(0xFFD552),
            .endColor = CORAL.WithAlpha(0.6f),
            .glows = true};
}

// Puffs swell as they rise, unlike those of `Flames`, which shrink.
ParticleSettings Smoke() {
    return {.shape = ParticleShape::Puff,
            .rate = 4,
            .lifetime = 2.2f,
            .velocity = {0.2f, 0.8f, 0},
            .scatter = 0.15f,
            .startSize = 0.25f,
            .endSize = 0.9f,
            .startColor = Color::Hex(0xE4E4E8, 0.55f)};
}

// At this velocity a streak covers 8.8 downward (16 × 0.55) and drifts about 1.4 toward -x, so the
// node's height and the lifetime must be changed together.
ParticleSettings Rain() {
    return {.shape = ParticleShape::Streak,
            .rate = 480,
            .lifetime = 0.55f,
            .area = {26, 1, 20},
            .velocity = {-2.5f, -16, 0},
            .startSize = 0.035f,
            .endSize = 0.035f,
            .startColor = FOAM.WithAlpha(0.5f),
            .endColor = FOAM.WithAlpha(0.4f),
            .playsOnEnable = false};
}

ParticleSettings RainRings() {
    return {.shape = ParticleShape::Ripple,
            .rate = 110,
            .lifetime = 0.6f,
            .area = {28, 0, 20},
            .startSize = 0.05f,
            .endSize = 0.55f,
            .startColor = FOAM.WithAlpha(0.6f),
            .playsOnEnable = false};
}

} // namespace tide::particles
