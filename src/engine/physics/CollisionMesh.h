#pragma once

#include "engine/physics/Convex.h"

#include <cstdint>
#include <memory>
#include <vector>

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace tide {

/// Triangles in a space of their own, with a tree that finds those in a box or on a line.
class CollisionMesh {
public:
    /// The indices must make at least one triangle and lie within the vertices.
    CollisionMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
    ~CollisionMesh();

    [[nodiscard]] Bounds GetBounds() const;

    /// Appends the triangles near `bounds`, each moved by `toWorld`.
    void Collect(const Bounds& bounds, const Mat4& toWorld, std::vector<convex::Solid>& solids) const;

    /// The first hit between two points. Its distance is a share of the way, and its normal faces `from`.
    [[nodiscard]] std::optional<convex::RayHit> Intersect(Vec3 from, Vec3 to) const;

private:
    std::vector<Vec3> _vertices;
    std::vector<std::uint32_t> _indices;
    std::unique_ptr<btTriangleIndexVertexArray> _triangles;
    std::unique_ptr<btBvhTriangleMeshShape> _tree;
};

} // namespace tide
