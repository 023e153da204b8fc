#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace tide {

/// A small seeded generator that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : _state(seed) {}

    /// From `min` up to but excluding `max`; `min` when the two are equal.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float NextFloat();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    std::uint64_t NextBits();

private:
    std::uint64_t _state;
};

/// The run's one generator for everything that affects play. Whatever is only seen (particles, the grain of a
/// model) uses a `RandomGenerator` of its own, so that drawing never changes the game.
class Random {
public:
    static void Seed(std::uint64_t seed);
    static RandomGenerator& GetGenerator();

    static int Range(int min, int max) { return GetGenerator().Range(min, max); }
    static float Range(float min, float max) { return GetGenerator().Range(min, max); }
    static float NextFloat() { return GetGenerator().NextFloat(); }
    static Vec2 InsideUnitCircle() { return GetGenerator().InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return GetGenerator().InsideUnitSphere(); }
};

} // namespace tide
