/*
 * Holds a form placed in the world, either a convex solid or a mesh with its matrix, and tests it
 * for overlaps and rays. A mesh is searched in its own space through the inverse matrix, and what
 * it finds is brought back to the world. Only a pointer to the mesh is kept, so the mesh must
 * outlive the shape.
 */
#include "engine/physics/Shape.h"

#include "engine/physics/CollisionMesh.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace tide {

Shape::Shape(const CollisionMesh& mesh, const Mat4& toWorld)
    : _toWorld(toWorld), _bounds(mesh.GetBounds().Transformed(toWorld)) {
    // Such a matrix has no inverse. Without `_mesh` the shape still has bounds but touches
    // nothing.
    const bool isScaledAway = glm::determinant(toWorld) == 0;
    if (!isScaledAway) {
        _mesh = &mesh;
        _toMesh = Inverse(toWorld);
    }
}

void Shape::Collect(const Bounds& bounds, std::vector<convex::Solid>& solids) const {
    if (_solid) {
        solids.push_back(*_solid);
    } else if (_mesh) {
        _mesh->Collect(bounds.Transformed(_toMesh), _toWorld, solids);
    }
}

bool Shape::Overlaps(const Shape& other) const {
    if (other._solid) {
        return Overlaps(*other._solid, other._bounds);
    }
    // Two meshes never overlap, as one side must be a solid.
    return _solid && other.Overlaps(*_solid, _bounds);
}

bool Shape::Overlaps(const convex::Solid& solid, const Bounds& bounds) const {
    if (_solid) {
        return convex::Overlap(*_solid, solid);
    }
    // A mesh is only its surface: a solid wholly within it touches no triangle and does not
    // overlap.
    std::vector<convex::Solid> triangles;
    Collect(bounds, triangles);
    return std::ranges::any_of(triangles,
                               [&](const auto& triangle) { return convex::Overlap(solid, triangle); });
}

std::optional<convex::RayHit> Shape::Raycast(const Ray& ray, float maxDistance) const {
    if (!_solid) {
        return _mesh ? RaycastMesh(ray, maxDistance) : std::nullopt;
    }
    const auto* box = std::get_if<convex::Box>(&*_solid);
    const auto hit =
        box ? convex::Raycast(ray, *box) : convex::Raycast(ray, std::get<convex::Capsule>(*_solid));
    return hit && hit->distance <= maxDistance ? hit : std::nullopt;
}

std::optional<convex::RayHit> Shape::RaycastMesh(const Ray& ray, float maxDistance) const {
    // A line no longer than it needs to be keeps the hit precise.
    const float reach = std::min(maxDistance, Distance(ray.origin, _bounds.center) + Length(_bounds.size));
    const auto hit =
        _mesh->Intersect(TransformPoint(_toMesh, ray.origin), TransformPoint(_toMesh, ray.GetPoint(reach)));
    if (!hit) {
        return std::nullopt;
    }
    // A share survives the change of space: 0.25 of a reach of 40 is 10. The transposed inverse
    // keeps the normal perpendicular under uneven scale.
    return convex::RayHit{hit->distance * reach,
                          Normalized(TransformVector(glm::transpose(_toMesh), hit->normal))};
}

} // namespace tide
