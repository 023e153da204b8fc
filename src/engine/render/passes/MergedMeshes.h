#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/gl/Gl.h"

#include <span>
#include <vector>

namespace tide {

class Mesh;
class Sight;
struct MeshVertex;

/// Geometry on the device whose vertices are `MeshVertex`.
class MeshGeometry : public gl::Geometry {
public:
    MeshGeometry();
};

/// Several meshes in one buffer, in world space.
class MergedMeshes {
public:
    struct Placed {
        const Mesh* mesh;
        Mat4 matrix;
    };

    void Merge(std::span<const Placed> meshes);

    void DrawAll();
    /// Sends only the triangles that may be seen. Sorting them out here costs a twentieth of what it does
    /// in a software driver, which would shade their corners first.
    void DrawSeen(const Sight& sight);

private:
    using Triangle = std::array<std::uint32_t, 3>;

    /// The triangles of one mesh.
    struct Piece {
        Bounds bounds;
        std::size_t first;
        std::size_t end;
    };

    void AddTriangles(const Placed& placed, std::span<const MeshVertex> vertices, std::uint32_t firstVertex);
    /// Appends to `_seen` the triangles of a piece that face the sight, from `count` on.
    std::size_t AddFacing(const Piece& piece, const Sight& sight, std::size_t count);
    /// The same for a piece that reaches out of the frustum, leaving out what lies wholly beyond an edge.
    std::size_t AddFacingWithin(const Piece& piece, const Sight& sight, std::size_t count);
    void Draw(std::span<const Triangle> triangles);

    MeshGeometry _geometry;
    std::vector<Piece> _pieces;
    std::vector<Triangle> _triangles;
    std::vector<Vec4> _planes; ///< One for each triangle.
    std::vector<Vec3> _positions;
    std::vector<Triangle> _seen;
};

} // namespace tide
