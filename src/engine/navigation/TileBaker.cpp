/*
 * Turns the triangles and obstacle footprints of one tile into Detour tile data by running
 * Recast's stages in turn: triangles to solid voxels, voxels to a walkable floor, floor to
 * outlines and polygons. Bake makes a new Bakery for each call, and every stage reads what the one
 * before it left in the members, so their order is fixed and the first failure ends the bake. The
 * grid is wider than the tile by a border that GetSourceBounds and the Bakery work out alike, so
 * geometry gathered within those bounds fills it.
 */
#include "engine/navigation/TileBaker.h"

#include "engine/base/Log.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

constexpr int TILE_CELLS = 48;
constexpr int EXTRA_BORDER_CELLS = 3;
constexpr float MIN_CELL_SIZE = 0.15f;
constexpr float CELL_HEIGHT = 0.05f;
constexpr int MIN_REGION_CELLS = 8;
constexpr int MERGED_REGION_CELLS = 400;
constexpr float OUTLINE_ERROR_CELLS = 1.1f;
constexpr int MAX_POLYGON_CORNERS = 6;
constexpr float HEIGHT_SAMPLE_SPACING = 1.5f;
constexpr float HEIGHT_ERROR = 0.15f;

template <class T> using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The stages of one bake, from triangles to polygons. Recast keeps area 0 for what cannot be walked on, so
/// ours are one higher inside it.
class Bakery {
public:
    // Height rounds up so that no gap lower than the agent passes, while the step goes to the
    // nearest cell: 1.82 high is 37 cells, a step of 0.32 is 6.
    Bakery(const NavAgentType& agent, float cellSize, int radiusCells)
        : _agent(agent), _cellSize(cellSize), _radiusCells(radiusCells),
          _heightCells(CeilToInt(agent.height / CELL_HEIGHT)),
          _stepCells(RoundToInt(agent.stepHeight / CELL_HEIGHT)) {}

    bool Rasterize(const TileGeometry& geometry, const Bounds& bounds) {
        // The border lies on both sides, so an agent 2 cells in radius gets 48 + 2 * 5 = 58 cells
        // a side.
        const int cells = TILE_CELLS + 2 * GetBorder();
        const Vec3 min = bounds.GetMin();
        const Vec3 max = bounds.GetMax();
        const std::vector<unsigned char> areas = GetWalkableAreas(geometry);
        return rcCreateHeightfield(&_context, *_solid, cells, cells, &min.x, &max.x, _cellSize,
                                   CELL_HEIGHT) &&
               rcRasterizeTriangles(&_context, &geometry.corners[0].x, areas.data(),
                                    static_cast<int>(areas.size()), *_solid);
    }

    bool FindFloor(const std::vector<Footprint>& obstacles) {
        // This filter can make spans walkable again, so it must run before the ledge filter or it
        // would undo some of that one's work.
        rcFilterLowHangingWalkableObstacles(&_context, _stepCells, *_solid);
        rcFilterLedgeSpans(&_context, _heightCells, _stepCells, *_solid);
        rcFilterWalkableLowHeightSpans(&_context, _heightCells, *_solid);
        if (!rcBuildCompactHeightfield(&_context, _heightCells, _stepCells, *_solid, *_floor)) {
            return false;
        }
        // Obstacles are cut out before the erosion, so that the agent's radius is kept clear
        // around them as it is along walls.
        for (const Footprint& obstacle : obstacles) {
            // The cut starts one agent height below the obstacle, which also closes floor where
            // the agent's head would hit it: a bottom at 1.5 and a height of 1.8 cut from -0.3 up.
            rcMarkConvexPolyArea(&_context, &obstacle.corners[0].x, static_cast<int>(obstacle.corners.size()),
                                 obstacle.bounds.GetMin().y - _agent.height, obstacle.bounds.GetMax().y,
                                 RC_NULL_AREA, *_floor);
        }
        return rcErodeWalkableArea(&_context, _radiusCells, *_floor);
    }

    bool TracePolygons() {
        // The regions need the distance field, and they leave the border out, so that the polygons
        // end at the tile's own edge.
        return rcBuildDistanceField(&_context, *_floor) &&
               rcBuildRegions(&_context, *_floor, GetBorder(), MIN_REGION_CELLS, MERGED_REGION_CELLS) &&
               rcBuildContours(&_context, *_floor, OUTLINE_ERROR_CELLS, 0, *_outlines) &&
               rcBuildPolyMesh(&_context, *_outlines, MAX_POLYGON_CORNERS, *_polygons) &&
               rcBuildPolyMeshDetail(&_context, *_polygons, *_floor, HEIGHT_SAMPLE_SPACING, HEIGHT_ERROR,
                                     *_heights);
    }

    TileData Pack(int column, int row) {
        for (int polygon = 0; polygon < _polygons->npolys; ++polygon) {
            // The inner area is one higher than ours, and the shift back makes flag bit n stand
            // for our area n: area 2 is 3 in here, and (1 << 3) >> 1 is 4. Recast's null area gets
            // no flag at all.
            _polygons->flags[polygon] = static_cast<unsigned short>((1u << _polygons->areas[polygon]) >> 1);
        }
        dtNavMeshCreateParams tile = Describe(column, row);
        unsigned char* bytes = nullptr;
        int size = 0;
        // Detour builds nothing from a mesh without polygons, so a tile with no floor ends as
        // empty data, not as the nullopt of a failed stage.
        if (!dtCreateNavMeshData(&tile, &bytes, &size)) {
            return {};
        }
        // Detour allocated the bytes, so its own dtFree must release them, which happens after the
        // return value has copied them.
        const Owned<void> owner(bytes, dtFree);
        return {bytes, bytes + size};
    }

private:
    // Erosion treats the grid's rim as a wall, so the border must be wider than the radius to keep
    // that false wall out of the tile.
    [[nodiscard]] int GetBorder() const { return _radiusCells + EXTRA_BORDER_CELLS; }

    [[nodiscard]] std::vector<unsigned char> GetWalkableAreas(const TileGeometry& geometry) const {
        const float minNormalY = std::cos(_agent.slopeLimit * DEG_TO_RAD);
        std::vector<unsigned char> areas;
        for (const std::uint8_t area : geometry.areas) {
            // The areas pushed so far number the triangles already done, so their count is the
            // index of this one.
            const Vec3* corners = &geometry.corners[3 * areas.size()];
            const Vec3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
            // Comparing with the normal's length saves normalizing it, and the absolute value
            // makes the winding of a triangle irrelevant. At a limit of 45 degrees, y must be at
            // least 0.707 of the length.
            areas.push_back(std::abs(normal.y) >= minNormalY * Length(normal) ? area + 1 : RC_NULL_AREA);
        }
        return areas;
    }

    // The result only points into the Bakery's meshes, so it must be used while they live.
    [[nodiscard]] dtNavMeshCreateParams Describe(int column, int row) const {
        const rcPolyMesh& mesh = *_polygons;
        return {.verts = mesh.verts,
                .vertCount = mesh.nverts,
                .polys = mesh.polys,
                .polyFlags = mesh.flags,
                .polyAreas = mesh.areas,
                .polyCount = mesh.npolys,
                .nvp = mesh.nvp,
                .detailMeshes = _heights->meshes,
                .detailVerts = _heights->verts,
                .detailVertsCount = _heights->nverts,
                .detailTris = _heights->tris,
                .detailTriCount = _heights->ntris,
                .tileX = column,
                .tileY = row,
                .bmin = {mesh.bmin[0], mesh.bmin[1], mesh.bmin[2]},
                .bmax = {mesh.bmax[0], mesh.bmax[1], mesh.bmax[2]},
                .walkableHeight = _agent.height,
                .walkableRadius = _agent.radius,
                .walkableClimb = _agent.stepHeight,
                .cs = _cellSize,
                .ch = CELL_HEIGHT};
    }

    const NavAgentType& _agent;
    float _cellSize;
    int _radiusCells;
    int _heightCells;
    int _stepCells;

    rcContext _context{false};
    Owned<rcHeightfield> _solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> _floor{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcContourSet> _outlines{rcAllocContourSet(), rcFreeContourSet};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> _heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

} // namespace

/// A box thinner than a cell could fall between the cells' centres, so it is thickened.
Footprint Footprint::Of(const Bounds& box, const Mat4& toWorld) {
    constexpr float MIN_HALF_SIZE = 0.1f;
    const Vec3 half = glm::max(glm::abs(box.size) * 0.5f, MIN_HALF_SIZE);
    const auto corner = [&](float x, float z) {
        return TransformPoint(toWorld, box.center + half * Vec3(x, 0, z));
    };
    // The corners go round the box in order, as Recast expects of a polygon; their own height is
    // the centre's, and the bounds carry the vertical range.
    return {{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)}, box.Transformed(toWorld)};
}

void TileGeometry::AddTriangle(Vec3 a, Vec3 b, Vec3 c, int area) {
    corners.insert(corners.end(), {a, b, c});
    areas.push_back(static_cast<std::uint8_t>(std::clamp(area, 0, AREA_COUNT - 1)));
}

// The members are initialized in the order they are declared, each from those before: a radius of
// 0.5 gives cells of 0.25 and 2 radius cells, while 0.2 is held to cells of 0.15 and rounds up to
// 2.
TileBaker::TileBaker(NavAgentType agent, const Bounds& volume)
    : _agent(std::move(agent)), _volume(volume), _cellSize(std::max(_agent.radius / 2, MIN_CELL_SIZE)),
      _radiusCells(CeilToInt(_agent.radius / _cellSize)) {}

float TileBaker::GetTileSize() const {
    return TILE_CELLS * _cellSize;
}

// With cells of 0.25 a tile is 12 wide and its border 1.25, so column 1 takes 10.75 to 25.25 from
// the volume's corner and overlaps its neighbours.
Bounds TileBaker::GetSourceBounds(int column, int row) const {
    const float border = static_cast<float>(_radiusCells + EXTRA_BORDER_CELLS) * _cellSize;
    const float side = GetTileSize() + 2 * border;
    const Vec3 min = _volume.GetMin() + Vec3(column, 0, row) * GetTileSize() - Vec3(border, 0, border);
    return Bounds::FromCorners(min, min + Vec3(side, _volume.size.y, side));
}

std::optional<TileData> TileBaker::Bake(int column, int row, const TileGeometry& geometry) const {
    if (geometry.corners.empty()) {
        return TileData();
    }
    Bakery bakery(_agent, _cellSize, _radiusCells);
    if (bakery.Rasterize(geometry, GetSourceBounds(column, row)) && bakery.FindFloor(geometry.obstacles) &&
        bakery.TracePolygons()) {
        return bakery.Pack(column, row);
    }
    return std::nullopt;
}

void TileBaker::ReportFailure(int column, int row) const {
    Log::Warning("Tile ({}, {}) of the \"{}\" navigation mesh could not be baked", column, row, _agent.name);
}

} // namespace tide
