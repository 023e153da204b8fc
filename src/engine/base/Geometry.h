#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace tide {

/// An upright rectangle; `position` is its bottom left corner.
struct Rect {
    Vec2 position;
    Vec2 size;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min, max - min}; }

    [[nodiscard]] Vec2 GetMin() const { return position; }
    [[nodiscard]] Vec2 GetMax() const { return position + size; }
    [[nodiscard]] Vec2 GetCenter() const { return position + size * 0.5f; }
    [[nodiscard]] bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    /// 0 for an empty one.
    [[nodiscard]] float GetArea() const { return IsEmpty() ? 0 : size.x * size.y; }
    [[nodiscard]] Rect Moved(Vec2 by) const { return {position + by, size}; }
    /// Larger by `by` on every side, or smaller where it is negative.
    [[nodiscard]] Rect Grown(float by) const { return {position - Vec2(by), size + Vec2(2 * by)}; }

    /// The lower edges are inside, the upper ones outside.
    [[nodiscard]] bool Contains(Vec2 point) const;
    [[nodiscard]] bool Overlaps(const Rect& other) const;
    [[nodiscard]] Rect Intersection(const Rect& other) const;
    /// Whether all of the other lies inside, its edges on these or within them. Unlike comparing the other
    /// with its intersection, it does not depend on how the corners round.
    [[nodiscard]] bool Encloses(const Rect& other) const;
    /// Where the way from `from` to `to` first meets the rectangle, if it does.
    [[nodiscard]] std::optional<Vec2> FindEntry(Vec2 from, Vec2 to) const;
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

    [[nodiscard]] Vec3 GetMin() const { return center - size * 0.5f; }
    [[nodiscard]] Vec3 GetMax() const { return center + size * 0.5f; }

    [[nodiscard]] bool Contains(Vec3 point) const;
    [[nodiscard]] bool Overlaps(const Bounds& other) const;
    [[nodiscard]] Vec3 ClosestPoint(Vec3 point) const;
    /// The smallest axis-aligned box that holds this one after `matrix` has moved it.
    [[nodiscard]] Bounds Transformed(const Mat4& matrix) const;
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
};

/// A half-line; `direction` has unit length.
struct Ray {
    Vec3 origin;
    Vec3 direction = axis::FORWARD;

    [[nodiscard]] Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// An endless plane through `point`.
struct Plane {
    Vec3 normal = axis::UP;
    Vec3 point;

    /// How far along the ray the plane lies, unless it is behind or parallel.
    [[nodiscard]] std::optional<float> Raycast(const Ray& ray) const;
};

/// Whether the half-line from `origin` along `direction`, of any length, meets the triangle.
[[nodiscard]] bool MeetsTriangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c);

} // namespace tide
