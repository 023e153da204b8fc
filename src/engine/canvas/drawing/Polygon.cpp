/*
 * Clips convex shapes against half-planes, with uv and colour blended at the places where an edge
 * is split. Cutting by the four half-planes of GetSides in turn leaves the part within a
 * rectangle. Corners stay in order round the shape, because Cut takes neighbours in the array, and
 * last with first, as edges.
 */
#include "engine/canvas/drawing/Polygon.h"

#include <algorithm>

namespace tide {

namespace {

Polygon::Corner Between(const Polygon::Corner& from, const Polygon::Corner& to, float t) {
    // In this form a value that both corners share comes out exactly.
    const auto mix = [t](auto a, auto b) { return a + (b - a) * t; };
    return {mix(from.position, to.position), mix(from.uv, to.uv), mix(from.color, to.color)};
}

} // namespace

std::array<HalfPlane, 4> GetSides(const Rect& rect) {
    return {{{rect.GetMin(), {1, 0}},
             {rect.GetMin(), {0, 1}},
             {rect.GetMax(), {-1, 0}},
             {rect.GetMax(), {0, -1}}}};
}

Polygon::Polygon(std::initializer_list<Corner> corners) {
    for (const Corner& corner : corners) {
        Append(corner);
    }
}

Polygon Polygon::FromRect(const Rect& rect, const Rect& uv, Vec4 color) {
    const auto at = [&](Vec2 fraction) {
        return Corner{Vec3(rect.position + rect.size * fraction, 0), uv.position + uv.size * fraction, color};
    };
    return {at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1})};
}

void Polygon::Cut(const HalfPlane& kept) {
    const auto depthOf = [&](const Corner& corner) {
        return glm::dot(Vec2(corner.position) - kept.point, kept.normal);
    };
    if (std::ranges::all_of(GetCorners(), [&](const Corner& corner) { return depthOf(corner) >= 0; })) {
        return;
    }
    // A corner on the line is not copied, but its edge to an inside neighbour is split exactly at
    // it, so it stays. With depths 3 and -1 the split is at 3 / (3 + 1) = 0.75 of the edge. If no
    // corner lies inside, the shape ends up empty.
    const Polygon whole = *this;
    _count = 0;
    for (std::size_t index = 0; index < whole._count; ++index) {
        const Corner& from = whole._corners[index];
        const Corner& to = whole._corners[(index + 1) % whole._count];
        if (depthOf(from) > 0) {
            Append(from);
        }
        if ((depthOf(from) > 0) != (depthOf(to) > 0)) {
            Append(Between(from, to, depthOf(from) / (depthOf(from) - depthOf(to))));
        }
    }
}

void Polygon::Append(const Corner& corner) {
    if (_count < MAX_CORNERS) {
        _corners[_count++] = corner;
    }
}

} // namespace tide
