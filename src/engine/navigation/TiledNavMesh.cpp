/*
 * Keeps a Detour mesh in step with changing geometry and finds paths and nearest points on it.
 * Marking only sets flags; Refresh gathers the stale tiles' geometry, bakes those where it differs
 * in parallel, and then swaps the results into the mesh one after another. Queries see the mesh as
 * the last Refresh left it. A path is made by locating both ends, searching for a corridor of
 * polygons, pulling a string through it and cutting needless corners.
 */
#include "engine/navigation/TiledNavMesh.h"

#include "engine/base/Parallel.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <span>
#include <stdexcept>

namespace tide {

namespace {

// Polygons take 10 bits of a Detour reference. With 32-bit references, where at least 10 bits must
// stay for the salt, that leaves 12 for tiles, and init fails above 4096 of them.
constexpr int MAX_POLYGONS_IN_TILE = 1024;
constexpr int MAX_SEARCH_NODES = 2048;
constexpr int MAX_PATH_POLYGONS = 512;
constexpr int MAX_PATH_CORNERS = 128;
/// How far from the mesh the ends of a path may lie.
constexpr Vec3 PATH_END_REACH{1, 2, 1};

struct Place {
    dtPolyRef polygon = 0;
    Vec3 point;
};

dtQueryFilter ToFilter(AreaMask areas) {
    dtQueryFilter filter;
    // Each area is one bit here, matching the flags that the baker's Pack gives to polygons.
    filter.setIncludeFlags(static_cast<unsigned short>(areas));
    return filter;
}

std::optional<Place> Locate(const dtNavMeshQuery& query, Vec3 point, Vec3 reach,
                            const dtQueryFilter& filter) {
    Place place;
    query.findNearestPoly(&point.x, &reach.x, &filter, &place.polygon, &place.point.x);
    // Detour picks candidates by their bounding boxes, so the nearest point may still lie outside
    // the reach. Bounds takes a full size, hence the doubling.
    const bool isInReach = Bounds{point, reach * 2.0f}.Contains(place.point);
    return place.polygon && isInReach ? std::optional(place) : std::nullopt;
}

/// Pulls a string tight through the polygons; it ends at the point of the last that is nearest to `to`.
std::vector<Vec3> Straighten(const dtNavMeshQuery& query, Vec3 from, Vec3 to,
                             std::span<const dtPolyRef> corridor) {
    Vec3 end = to;
    query.closestPointOnPoly(corridor.back(), &to.x, &end.x, nullptr);
    std::array<Vec3, MAX_PATH_CORNERS> corners;
    int count = 0;
    query.findStraightPath(&from.x, &end.x, corridor.data(), static_cast<int>(corridor.size()), &corners[0].x,
                           nullptr, nullptr, &count, MAX_PATH_CORNERS);
    // There are always at least two points, which lets FindPath overwrite the first without losing
    // the end.
    return count < 2 ? std::vector{from, end} : std::vector(corners.begin(), corners.begin() + count);
}

/// The ends are drawn in a little, as a corner lies on the very edge of the mesh.
bool IsClearWay(const dtNavMeshQuery& query, const dtQueryFilter& filter, Vec3 from, Vec3 to) {
    constexpr float INSET = 0.01f;
    const auto start = Locate(query, MoveTowards(from, to, INSET), PATH_END_REACH, filter);
    const Vec3 end = MoveTowards(to, from, INSET);
    std::array<dtPolyRef, MAX_PATH_POLYGONS> crossed;
    dtRaycastHit hit{.path = crossed.data(), .maxPath = MAX_PATH_POLYGONS};
    // Detour leaves t at a huge value when the ray arrives, so anything below 1 is a wall on the
    // way.
    if (!start || dtStatusFailed(query.raycast(start->polygon, &start->point.x, &end.x, &filter, 0, &hit)) ||
        hit.t < 1 || hit.pathCount == 0) {
        return false;
    }
    Vec3 arrival;
    // The ray ignores height and may arrive on another floor, so the height where it ended is
    // compared with the one wanted.
    query.closestPointOnPoly(crossed[hit.pathCount - 1], &end.x, &arrival.x, nullptr);
    return std::abs(arrival.y - end.y) < PATH_END_REACH.y / 2;
}

/// A corridor bends at the corners of tiles even on open ground. This drops the bends that nothing calls for.
void CutCorners(const dtNavMeshQuery& query, const dtQueryFilter& filter, std::vector<Vec3>& corners) {
    // Each corner is joined to the farthest one in clear view, and the next corner is taken
    // without a test. With A, B, C, D, where A sees C but not D, B goes and the walk resumes at C.
    // Erasing behind `from` keeps that iterator valid.
    for (auto from = corners.begin(); corners.end() - from > 2; ++from) {
        auto to = corners.end() - 1;
        while (to > from + 1 && !IsClearWay(query, filter, *from, *to)) {
            --to;
        }
        corners.erase(from + 1, to);
    }
}

} // namespace

TiledNavMesh::TiledNavMesh(const NavAgentType& agent, const Bounds& volume)
    : _baker(agent, volume), _mesh(std::make_unique<dtNavMesh>()),
      _query(std::make_unique<dtNavMeshQuery>()) {
    const float tileSize = _baker.GetTileSize();
    for (int row = 0; row < CeilToInt(volume.size.z / tileSize); ++row) {
        // Sizes round up, so a volume 20 wide with tiles of 8.4 gets 3 columns, the last reaching
        // past its edge.
        for (int column = 0; column < CeilToInt(volume.size.x / tileSize); ++column) {
            _tiles.push_back({column, row});
        }
    }
    const Vec3 origin = volume.GetMin();
    const dtNavMeshParams layout{{origin.x, origin.y, origin.z},
                                 tileSize,
                                 tileSize,
                                 static_cast<int>(_tiles.size()),
                                 MAX_POLYGONS_IN_TILE};
    if (_tiles.empty() || dtStatusFailed(_mesh->init(&layout)) ||
        dtStatusFailed(_query->init(_mesh.get(), MAX_SEARCH_NODES))) {
        throw std::runtime_error("The size of a navigation surface is out of range");
    }
}

// Defined here because the unique pointers need the complete Detour types to delete them.
TiledNavMesh::~TiledNavMesh() = default;

void TiledNavMesh::MarkStale() {
    for (Tile& tile : _tiles) {
        tile.isStale = true;
    }
    _hasStaleTiles = true;
}

void TiledNavMesh::MarkStale(const Bounds& region) {
    for (Tile& tile : _tiles) {
        // The bounds include the border, so a change just outside a tile marks it too. Earlier
        // marks are kept.
        tile.isStale |= _baker.GetSourceBounds(tile.column, tile.row).Overlaps(region);
    }
    _hasStaleTiles = true;
}

/// The geometry is gathered from the scene here, and the tiles are then baked on all the cores.
void TiledNavMesh::Refresh(const Gather& gather) {
    if (!std::exchange(_hasStaleTiles, false)) {
        return;
    }
    const std::vector<Tile*> changed = CollectChanged(gather);
    std::vector<std::optional<TileData>> baked(changed.size());
    // Each task writes only its own slot and leaves the mesh alone; the mesh is changed in the
    // loop below, once all are done.
    RunInParallel(changed.size(), [&](std::size_t index) {
        const Tile& tile = *changed[index];
        baked[index] = _baker.Bake(tile.column, tile.row, tile.geometry);
    });
    for (std::size_t index = 0; index < changed.size(); ++index) {
        Replace(*changed[index], std::move(baked[index]));
    }
}

std::vector<TiledNavMesh::Tile*> TiledNavMesh::CollectChanged(const Gather& gather) {
    std::vector<Tile*> changed;
    for (Tile& tile : _tiles) {
        if (!std::exchange(tile.isStale, false)) {
            continue;
        }
        TileGeometry geometry = gather(_baker.GetSourceBounds(tile.column, tile.row));
        // New tiles hold empty geometry, so one with nothing in it is never baked. A tile that
        // failed is not tried again until its geometry changes.
        if (geometry != tile.geometry) {
            tile.geometry = std::move(geometry);
            changed.push_back(&tile);
        }
    }
    return changed;
}

void TiledNavMesh::Replace(Tile& tile, std::optional<TileData> data) {
    // The mesh reads straight from the tile's data, so the old tile must leave it before that data
    // is replaced.
    if (const dtTileRef old = _mesh->getTileRefAt(tile.column, tile.row, 0)) {
        _mesh->removeTile(old, nullptr, nullptr);
    }
    if (!data) {
        _baker.ReportFailure(tile.column, tile.row);
    }
    tile.data = std::move(data).value_or(TileData());
    if (!tile.data.empty()) {
        // Without the flag for freeing data, Detour leaves ownership of the bytes with the tile.
        _mesh->addTile(tile.data.data(), static_cast<int>(tile.data.size()), 0, 0, nullptr);
    }
}

NavMeshPath TiledNavMesh::FindPath(Vec3 start, Vec3 goal, AreaMask areas) const {
    const dtQueryFilter filter = ToFilter(areas);
    const auto from = Locate(*_query, start, PATH_END_REACH, filter);
    const auto to = Locate(*_query, goal, PATH_END_REACH, filter);
    if (!from || !to) {
        return {};
    }
    std::array<dtPolyRef, MAX_PATH_POLYGONS> polygons;
    int count = 0;
    _query->findPath(from->polygon, to->polygon, &from->point.x, &to->point.x, &filter, polygons.data(),
                     &count, MAX_PATH_POLYGONS);
    if (count == 0) {
        return {};
    }
    const auto corridor = std::span(polygons).first(count);
    // When the goal cannot be reached, Detour's corridor ends at the polygon nearest to it, which
    // makes the path partial.
    NavMeshPath path{corridor.back() == to->polygon ? PathStatus::Complete : PathStatus::Partial,
                     Straighten(*_query, from->point, to->point, corridor)};
    CutCorners(*_query, filter, path.corners);
    // The path begins where the caller stands, not at the point on the mesh below or beside it.
    path.corners.front() = start;
    return path;
}

std::optional<Vec3> TiledNavMesh::FindNearest(Vec3 point, float maxDistance, AreaMask areas) const {
    const auto place = Locate(*_query, point, Vec3(maxDistance), ToFilter(areas));
    // Locate searches a box, whose corners lie farther off than its sides: with a distance of 2,
    // an offset of 1.5 on each axis is inside but 2.6 away.
    return place && Distance(point, place->point) <= maxDistance ? std::optional(place->point) : std::nullopt;
}

} // namespace tide
