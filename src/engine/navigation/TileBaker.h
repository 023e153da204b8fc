#pragma once

#include "engine/base/Geometry.h"
#include "engine/navigation/NavMesh.h"

#include <array>
#include <memory>
#include <optional>

namespace tide {

/// The shadow of an obstacle: four corners seen from above, between two heights.
struct Footprint {
    std::array<Vec3, 4> corners;
    Bounds bounds;

    static Footprint Of(const Bounds& box, const Mat4& toWorld);
    bool operator==(const Footprint& other) const { return corners == other.corners; }
};

/// Everything that one tile is made from, in the world.
struct TileGeometry {
    std::vector<Vec3> corners;       ///< Three for each triangle.
    std::vector<std::uint8_t> areas; ///< One for each triangle.
    std::vector<Footprint> obstacles;

    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, int area = 0);
    bool operator==(const TileGeometry&) const = default;
};

/// A baked tile in Detour's format; empty where there is nothing to stand on.
using TileData = std::vector<unsigned char>;

/// Bakes the square tiles of one agent type's mesh with Recast.
class TileBaker {
public:
    /// Tiles count from the lowest corner of `volume`.
    TileBaker(NavAgentType agent, const Bounds& volume);

    [[nodiscard]] float GetTileSize() const;
    /// The tile with the margin around it that shapes its edges.
    [[nodiscard]] Bounds GetSourceBounds(int column, int row) const;

    /// Empty when Recast fails. It touches nothing but its arguments, so tiles may be baked side by side.
    [[nodiscard]] std::optional<TileData> Bake(int column, int row, const TileGeometry& geometry) const;
    /// Names the tile that could not be baked.
    void ReportFailure(int column, int row) const;

private:
    NavAgentType _agent;
    Bounds _volume;
    float _cellSize;
    int _radiusCells;
};

} // namespace tide
