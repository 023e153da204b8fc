#pragma once

#include "engine/physics/Convex.h"

#include <vector>

namespace tide {

class CollisionMesh;

/// A collider's geometry as it stands in the world: one convex solid, a mesh, or nothing.
class Shape {
public:
    Shape() = default;
    explicit Shape(const convex::Solid& solid) : _solid(solid), _bounds(convex::GetBounds(solid)) {}
    /// The mesh must outlive the shape.
    Shape(const CollisionMesh& mesh, const Mat4& toWorld);

    [[nodiscard]] const Bounds& GetBounds() const { return _bounds; }
    /// None for a mesh.
    [[nodiscard]] const std::optional<convex::Solid>& GetSolid() const { return _solid; }

    /// Appends its one solid, or those of its triangles that are near `bounds`.
    void Collect(const Bounds& bounds, std::vector<convex::Solid>& solids) const;

    [[nodiscard]] bool Overlaps(const Shape& other) const;
    [[nodiscard]] std::optional<convex::RayHit> Raycast(const Ray& ray, float maxDistance) const;

private:
    [[nodiscard]] bool Overlaps(const convex::Solid& solid, const Bounds& bounds) const;
    [[nodiscard]] std::optional<convex::RayHit> RaycastMesh(const Ray& ray, float maxDistance) const;

    std::optional<convex::Solid> _solid;
    const CollisionMesh* _mesh = nullptr;
    Mat4 _toWorld;
    Mat4 _toMesh;
    Bounds _bounds;
};

} // namespace tide
