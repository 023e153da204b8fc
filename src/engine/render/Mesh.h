#pragma once

#include "engine/base/Geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace tide {

/// A corner of a mesh. A triangle takes its colour, normal and glow from its last corner alone, so
/// flat-shaded faces can share the others.
struct MeshVertex {
    Vec3 position;
    std::uint32_t color = 0xFFFFFFFF;    ///< See `Color::Pack`.
    std::array<std::int8_t, 3> normal{}; ///< 127 stands for 1.
    std::int8_t glow = 0;                ///< At 127 the face shows its own colour in any light.

    [[nodiscard]] Vec3 GetNormal() const;
    /// `direction` has unit length.
    void SetNormal(Vec3 direction);
};

/// Flat-shaded, coloured triangles, clockwise as seen from outside. It never changes once it is made.
class Mesh {
public:
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    /// The run's one mesh of that name, built on first use.
    static std::shared_ptr<const Mesh> Shared(std::string_view name, const std::function<Mesh()>& build);

    [[nodiscard]] const std::vector<MeshVertex>& GetVertices() const { return _vertices; }
    /// Three for each triangle.
    [[nodiscard]] const std::vector<std::uint32_t>& GetIndices() const { return _indices; }
    [[nodiscard]] int GetTriangleCount() const { return static_cast<int>(_indices.size() / 3); }
    [[nodiscard]] const Bounds& GetBounds() const { return _bounds; }
    /// The vertices' positions alone, as a collider or a navigation mesh wants them.
    [[nodiscard]] std::vector<Vec3> GetPositions() const;

    /// The same shape with each normal pointing away from all the faces that meet there, for outlines.
    [[nodiscard]] const Mesh& GetHull() const;

    /// What low quality shows in its place: a build of the same thing with fewer triangles, or itself.
    [[nodiscard]] const Mesh& GetLighter() const { return _lighter ? *_lighter : *this; }
    /// Before the mesh is shared.
    void SetLighter(Mesh lighter) { _lighter = std::make_unique<const Mesh>(std::move(lighter)); }

private:
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
    mutable std::unique_ptr<Mesh> _hull;
    std::unique_ptr<const Mesh> _lighter;
};

} // namespace tide
