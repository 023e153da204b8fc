#pragma once

#include "engine/physics/Convex.h"

#include <vector>

namespace tide {

/// Works out one move of an upright capsule among solids: first out of any overlap, then across, then up or
/// down.
class Walker {
public:
    Walker(const convex::Capsule& capsule, float stepHeight, float slopeLimitDegrees);

    /// A box around everything that the move can touch.
    [[nodiscard]] Bounds GetReach(Vec3 motion) const;

    /// Returns whether it ends on the ground. Movers, the bodies of other walkers, stop it as obstacles do,
    /// but do not shove it out of themselves: what moves into it must not carry it along.
    bool Walk(Vec3 motion, bool wasGrounded, const std::vector<convex::Solid>& obstacles,
              const std::vector<convex::Solid>& movers = {});

    [[nodiscard]] Vec3 GetTravel() const { return _travel; }

private:
    struct Obstacle {
        convex::Solid solid;
        Bounds bounds;
        bool isMover = false;
    };

    struct Contact {
        float share = 0; ///< Of the motion, covered before it.
        Vec3 normal;
        float height = 0;
        bool isFoothold = false;
    };

    /// A view of the obstacles that a motion from here may touch.
    [[nodiscard]] auto Near(Vec3 motion) const;
    [[nodiscard]] convex::Capsule GetCapsule() const { return _start.Moved(_travel); }
    [[nodiscard]] float GetFootHeight() const { return GetCapsule().bottom.y - _start.radius; }
    [[nodiscard]] bool IsGentle(Vec3 normal) const { return normal.y >= _minGroundNormalY; }
    [[nodiscard]] bool IsFoothold(const convex::Solid& solid, const convex::Separation& touch) const;
    [[nodiscard]] float GetClingDepth(Vec3 motion) const;

    void LeaveOverlaps();
    std::optional<Contact> Advance(Vec3 motion);
    void Cross(Vec3 motion);
    /// Returns whether a wall was in the way.
    bool Slide(Vec3 motion);
    bool StepOver(Vec3 motion);
    /// Returns whether it landed.
    bool Fall(float depth);
    bool Cling(float depth);

    convex::Capsule _start;
    float _stepHeight;
    float _minGroundNormalY;
    std::vector<Obstacle> _obstacles;
    Vec3 _travel;
};

} // namespace tide
