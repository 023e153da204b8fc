#pragma once

#include "engine/base/Geometry.h"

#include <array>
#include <optional>
#include <variant>

// The convex solids that every collider comes down to, placed in the world, and what can be asked of them.

namespace tide::convex {

/// Every point within `radius` of a segment. With equal ends it is a sphere.
struct Capsule {
    Vec3 bottom;
    Vec3 top;
    float radius = 0;

    [[nodiscard]] Capsule Moved(Vec3 offset) const { return {bottom + offset, top + offset, radius}; }
};

struct Box {
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;

    [[nodiscard]] Vec3 ToLocal(Vec3 point) const { return Inverse(rotation) * (point - center); }
    [[nodiscard]] Vec3 ToWorld(Vec3 point) const { return center + rotation * point; }
};

struct Triangle {
    std::array<Vec3, 3> corners;

    /// By the winding; zero for a triangle without area.
    [[nodiscard]] Vec3 GetNormal() const;
};

using Solid = std::variant<Capsule, Box, Triangle>;

/// How a capsule stands to a solid.
struct Separation {
    float gap = 0; ///< Negative when they overlap.
    Vec3 normal;   ///< From the solid toward the capsule.
    Vec3 point;    ///< On the solid.
};

struct RayHit {
    float distance = 0;
    Vec3 normal;
};

Bounds GetBounds(const Solid& solid);
Separation Separate(const Capsule& capsule, const Solid& solid);
bool Overlap(const Solid& first, const Solid& second);

/// The share of `motion` that the capsule covers before it touches the solid. Grazing is not touching.
std::optional<float> Sweep(const Capsule& capsule, Vec3 motion, const Solid& solid);

/// Nothing for a ray that starts inside.
std::optional<RayHit> Raycast(const Ray& ray, const Capsule& capsule);
std::optional<RayHit> Raycast(const Ray& ray, const Box& box);

} // namespace tide::convex
