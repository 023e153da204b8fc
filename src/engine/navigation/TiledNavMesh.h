#pragma once

#include "engine/navigation/TileBaker.h"

#include <functional>

class dtNavMesh;
class dtNavMeshQuery;

namespace tide {

/// A Detour mesh of square tiles, of which only those whose geometry has changed are baked again.
class TiledNavMesh {
public:
    using Gather = std::function<TileGeometry(const Bounds& bounds)>;

    TiledNavMesh(const NavAgentType& agent, const Bounds& volume);
    ~TiledNavMesh();

    void MarkStale();
    void MarkStale(const Bounds& region);
    void Refresh(const Gather& gather);

    [[nodiscard]] NavMeshPath FindPath(Vec3 start, Vec3 goal, AreaMask areas) const;
    [[nodiscard]] std::optional<Vec3> FindNearest(Vec3 point, float maxDistance, AreaMask areas) const;

private:
    struct Tile {
        int column = 0;
        int row = 0;
        bool isStale = true;
        TileGeometry geometry;
        TileData data;
    };

    /// The stale tiles whose geometry has changed, which take the new geometry.
    std::vector<Tile*> CollectChanged(const Gather& gather);
    void Replace(Tile& tile, std::optional<TileData> data);

    TileBaker _baker;
    std::vector<Tile> _tiles;
    bool _hasStaleTiles = true;
    std::unique_ptr<dtNavMesh> _mesh; ///< Points into the tiles' data.
    std::unique_ptr<dtNavMeshQuery> _query;
};

} // namespace tide
