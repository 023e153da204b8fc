/*
 * Turns a view projection into inward-facing planes and tests boxes and triangles against them.
 * The tests err toward showing: something is ruled out only when it lies wholly beyond a single
 * plane, or wholly inside the covered part.
 */
#include "engine/render/passes/Sight.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace tide {

namespace {

const Rect WHOLE_PICTURE{{-1, -1}, {2, 2}};

float GetDistance(Vec4 plane, const Bounds& bounds) {
    return Dot(Vec3(plane), bounds.center) + plane.w;
}

// How far the box extends from its centre along the normal. Like the distance, it is scaled by the
// plane's length, so planes need no normalizing.
float GetReach(Vec4 plane, const Bounds& bounds) {
    return Dot(glm::abs(Vec3(plane)), bounds.size) / 2;
}

} // namespace

// `GetPlanes` reads `_rows`, so that member must stay declared before `_frustum`.
Sight::Sight(const Mat4& viewProjection)
    : _rows(glm::transpose(viewProjection)), _eye(-Inverse(viewProjection)[2]),
      _frustum(GetPlanes(WHOLE_PICTURE)) {}

void Sight::Cover(const Rect& part) {
    _covered = GetPlanes(part);
}

bool Sight::MayShow(const Bounds& bounds) const {
    const auto reachesIn = [&](Vec4 plane) { return GetDistance(plane, bounds) >= -GetReach(plane, bounds); };
    const auto liesWithin = [&](Vec4 plane) { return GetDistance(plane, bounds) > GetReach(plane, bounds); };
    return std::ranges::all_of(_frustum, reachesIn) &&
           !(_covered && std::ranges::all_of(*_covered, liesWithin));
}

Sight::Edges Sight::FindEdges(const Bounds& bounds) const {
    Edges edges;
    for (const Vec4& plane : _frustum) {
        if (GetDistance(plane, bounds) < GetReach(plane, bounds)) {
            edges.planes[static_cast<std::size_t>(edges.count++)] = plane;
        }
    }
    return edges;
}

bool Sight::Edges::Exclude(Vec3 a, Vec3 b, Vec3 c) const {
    const auto isBeyond = [](Vec4 plane, Vec3 point) { return Dot(Vec3(plane), point) + plane.w < 0; };
    for (int at = 0; at < count; ++at) {
        const Vec4 plane = planes[static_cast<std::size_t>(at)];
        if (isBeyond(plane, a) && isBeyond(plane, b) && isBeyond(plane, c)) {
            return true;
        }
    }
    return false;
}

Sight::Planes Sight::GetPlanes(const Rect& part) const {
    const Vec2 min = part.GetMin();
    const Vec2 max = part.GetMax();
    // Each row yields one clip coordinate, so x / w >= min.x becomes x - min.x * w >= 0; for the
    // whole picture that is x + w >= 0.
    return {_rows[0] - min.x * _rows[3], max.x * _rows[3] - _rows[0], _rows[1] - min.y * _rows[3],
            max.y * _rows[3] - _rows[1], _rows[3] + _rows[2],         _rows[3] - _rows[2]};
}

} // namespace tide
