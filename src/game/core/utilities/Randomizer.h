#pragma once

#include "engine/base/Random.h"

namespace tide {

/// The game's draws from the run's seeded generator.
class Randomizer {
public:
    /// Excludes `max`; `Range(x, x)` is x.
    static int Range(int min, int max) { return Random::Range(min, max); }
    /// Includes both ends.
    static float Range(float min, float max) { return Random::Range(min, max); }

    static Quat GetRotation() {
        const Vec3 axis = Random::InsideUnitSphere();
        return AngleAxis(Range(0.0f, 360.0f), axis);
    }
};

} // namespace tide
