#pragma once

#include "engine/base/Geometry.h"

#include <array>
#include <optional>

namespace tide {

/// What a projection can see: all in its frustum that is turned toward it and is not behind the cover.
class Sight {
public:
    explicit Sight(const Mat4& viewProjection);

    /// Hides what lies behind a part of the picture, which runs from -1 to 1 each way.
    void Cover(const Rect& part);

    [[nodiscard]] bool MayShow(const Bounds& bounds) const;
    /// The sides of the frustum that `bounds` reaches beyond, facing inward, in the first `count` places.
    struct Edges {
        std::array<Vec4, 6> planes;
        int count = 0;

        /// Whether all the points lie beyond one of the edges.
        [[nodiscard]] bool Exclude(Vec3 a, Vec3 b, Vec3 c) const;
    };
    [[nodiscard]] Edges FindEdges(const Bounds& bounds) const;
    /// `plane` is a normal of any length, and the offset that makes it 0 on the face.
    [[nodiscard]] bool SeesFrontOf(Vec4 plane) const { return glm::dot(plane, _eye) > 0; }

private:
    /// Each faces inward.
    using Planes = std::array<Vec4, 6>;
    [[nodiscard]] Planes GetPlanes(const Rect& part) const;

    Mat4 _rows;
    Vec4 _eye; ///< Homogeneous: a mere direction when the projection is parallel.
    Planes _frustum;
    std::optional<Planes> _covered;
};

} // namespace tide
