/*
 * Answers containment, overlap and ray questions for rectangles, boxes, planes and triangles. Most
 * tests build on a few primitives: rectangle overlap on `Intersection`, box containment on
 * `ClosestPoint`, and box growth on joining corners.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace tide {

bool Rect::Contains(Vec2 point) const {
    const Vec2 max = GetMax();
    // The minimum edges belong to the rectangle and the maximum edges do not, so rectangles side
    // by side never both claim a point.
    return point.x >= position.x && point.x < max.x && point.y >= position.y && point.y < max.y;
}

bool Rect::Overlaps(const Rect& other) const {
    return !Intersection(other).IsEmpty();
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(GetMin(), other.GetMin());
    // For rectangles that lie apart, the maximum is raised to `min`, which gives zero size instead
    // of a negative one.
    return FromCorners(min, glm::max(min, glm::min(GetMax(), other.GetMax())));
}

bool Rect::Encloses(const Rect& other) const {
    return glm::all(glm::greaterThanEqual(other.GetMin(), GetMin())) &&
           glm::all(glm::lessThanEqual(other.GetMax(), GetMax()));
}

// Narrows the part of the way, from 0 to 1, that lies inside on both axes. For a rectangle from 0
// to 10, going from (-5, 5) to (15, 5) enters at 0.25 and leaves at 0.75, so the entry is (0, 5).
// A start inside returns `from` itself.
std::optional<Vec2> Rect::FindEntry(Vec2 from, Vec2 to) const {
    const Vec2 way = to - from;
    float enter = 0;
    float leave = 1;
    for (const int axis : {0, 1}) {
        if (way[axis] != 0) {
            const float toMin = (GetMin()[axis] - from[axis]) / way[axis];
            const float toMax = (GetMax()[axis] - from[axis]) / way[axis];
            enter = std::max(enter, std::min(toMin, toMax));
            leave = std::min(leave, std::max(toMin, toMax));
        } else if (from[axis] <= GetMin()[axis] || from[axis] >= GetMax()[axis]) {
            return std::nullopt;
        }
    }
    return enter < leave ? std::optional(from + way * enter) : std::nullopt;
}

bool Bounds::Contains(Vec3 point) const {
    return ClosestPoint(point) == point;
}

bool Bounds::Overlaps(const Bounds& other) const {
    const Vec3 gap = glm::abs(center - other.center) - (size + other.size) * 0.5f;
    // Boxes that merely touch count as overlapping.
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

Vec3 Bounds::ClosestPoint(Vec3 point) const {
    return glm::clamp(point, GetMin(), GetMax());
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Each column tells where one axis of the box goes; absolute values make the result enclose
    // every corner. Size (4, 2, 2) turned 90 degrees about z becomes (2, 4, 2).
    const auto reach = [&](int column) { return glm::abs(Vec3(matrix[column])) * size[column]; };
    return {TransformPoint(matrix, center), reach(0) + reach(1) + reach(2)};
}

void Bounds::Encapsulate(Vec3 point) {
    Encapsulate(Bounds{point, {}});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromCorners(glm::min(GetMin(), other.GetMin()), glm::max(GetMax(), other.GetMax()));
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = Dot(ray.direction, normal);
    // A ray almost parallel to the plane has no usable distance, and dividing would blow up.
    if (std::abs(approach) < 1e-6f) {
        return std::nullopt;
    }
    const float distance = Dot(point - ray.origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

bool MeetsTriangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 across = Cross(direction, ac);
    const float determinant = Dot(ab, across);
    if (std::abs(determinant) < 1e-12f) {
        return false; // Edge on.
    }
    const Vec3 fromA = origin - a;
    const float u = Dot(fromA, across) / determinant;
    const Vec3 up = Cross(fromA, ab);
    const float v = Dot(direction, up) / determinant;
    // `u` and `v` are the weights of `b` and `c`, and the last term is the distance along
    // `direction`, so hits behind the origin are refused. Dividing by the signed determinant lets
    // both faces count.
    return u >= 0 && v >= 0 && u + v <= 1 && Dot(ac, up) / determinant >= 0;
}

} // namespace tide
