#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace tide {

/// Finds the arc on which a thrown thing meets a moving target. Every arc has a gravity of its own.
class ProjectileArcSolver {
public:
    struct Arc {
        Vec3 launchVelocity;
        float gravity = 0; ///< Positive pulls down.
        Vec3 landingPoint; ///< Where the target will be by then.
    };

    /// Those that do not exist are not a number.
    struct Roots {
        int count = 0;
        double larger;
        double smaller;
    };

    /// At half time the arc is `peakOffset` above the higher of its ends. Empty when the target cannot be
    /// met.
    static std::optional<Arc> SolveArc(Vec3 origin, float groundSpeed, Vec3 target, Vec3 targetVelocity,
                                       float peakOffset);
    /// The real roots of c0 x² + c1 x + c2.
    static Roots SolveQuadratic(double c0, double c1, double c2);
};

} // namespace tide
