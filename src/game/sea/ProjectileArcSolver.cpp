/*
 * Aims a throw in two steps. The flat part of the motion gives the flight time through a
 * quadratic, and that time then fixes the gravity and the upward speed.
 */
#include "game/sea/ProjectileArcSolver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tide {

namespace {

constexpr double DOUBLE_ROOT_TOLERANCE = 1e-9;
constexpr double NO_ROOT = std::numeric_limits<double>::quiet_NaN();

/// The earliest time at which |offset + velocity t| = speed t.
std::optional<float> FindFlightTime(Vec3 offset, Vec3 velocity, float speed) {
    // Both sides squared and gathered by powers of t. For a target at rest 10 away and a speed of
    // 5, this is -25t² + 100, with roots -2 and 2, and 2 is taken.
    const ProjectileArcSolver::Roots roots = ProjectileArcSolver::SolveQuadratic(
        Dot(velocity, velocity) - speed * speed, 2 * Dot(offset, velocity), Dot(offset, offset));
    for (const double time : {roots.smaller, roots.larger}) {
        if (time > 0 && std::isfinite(time)) {
            return static_cast<float>(time);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<ProjectileArcSolver::Arc> ProjectileArcSolver::SolveArc(Vec3 origin, float groundSpeed,
                                                                      Vec3 target, Vec3 targetVelocity,
                                                                      float peakOffset) {
    const std::optional<float> time =
        FindFlightTime(Flattened(target - origin), Flattened(targetVelocity), groundSpeed);
    if (!time) {
        return std::nullopt;
    }
    Arc arc;
    arc.landingPoint = target + targetVelocity * *time;
    arc.launchVelocity = Normalized(Flattened(arc.landingPoint - origin)) * groundSpeed;

    const float start = origin.y;
    const float end = arc.landingPoint.y;
    const float middle = std::max(start, end) + peakOffset;
    // The parabola through the start, the middle at half time and the end. With both ends at 0,
    // the middle at 2 and a flight of 2 seconds, gravity is 4 and the upward speed 4.
    arc.gravity = (end + (start - 2 * middle)) * -4 / (*time * *time);
    arc.launchVelocity.y = -(end + (middle * -4 + start * 3)) / *time;
    return arc;
}

ProjectileArcSolver::Roots ProjectileArcSolver::SolveQuadratic(double c0, double c1, double c2) {
    const double p = c1 / (2 * c0);
    const double discriminant = p * p - c2 / c0;
    if (std::abs(discriminant) < DOUBLE_ROOT_TOLERANCE) {
        // The smaller root is left as not a number, which FindFlightTime skips.
        return {1, -p, NO_ROOT};
    }
    if (discriminant < 0) {
        return {0, NO_ROOT, NO_ROOT};
    }
    const double spread = std::sqrt(discriminant);
    return {2, spread - p, -spread - p};
}

} // namespace tide
