#pragma once

#include "engine/base/Geometry.h"

#include <array>
#include <span>

namespace tide {

/// The side of a line, through `point`, that `normal` points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};

/// The four half-planes whose common part is the rectangle.
std::array<HalfPlane, 4> GetSides(const Rect& rect);

/// A convex, textured and coloured shape that can be cut in x and y.
class Polygon {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };

    /// Up to four corners, in order round the shape.
    Polygon(std::initializer_list<Corner> corners);
    static Polygon FromRect(const Rect& rect, const Rect& uv, Vec4 color);

    /// Each cut may add a corner; there is room for eight cuts.
    void Cut(const HalfPlane& kept);

    [[nodiscard]] std::span<Corner> GetCorners() { return {_corners.data(), _count}; }

    static constexpr std::size_t MAX_CORNERS = 12;

private:
    void Append(const Corner& corner);

    std::array<Corner, MAX_CORNERS> _corners;
    std::size_t _count = 0;
};

} // namespace tide
