#include "content/islands/kit/Landscape.h"

#include "content/models/MeshKit.h"
#include "content/scenes/SeaAndSky.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sea.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace tide {

namespace {

using Polygon = std::vector<Vec3>;

constexpr float FACET_SIZE = 1.1f;
constexpr float SEA_FLOOR = -3.2f;
constexpr float SEABED_SLOPE = 0.42f;
constexpr float BEACH_HEIGHT = 0.7f; ///< Over the water line.
constexpr float WET_HEIGHT = 0.3f;   ///< Over the water line.
constexpr float UPLAND_HEIGHT = 1.1f;
constexpr float VERGE_WIDTH = 0.7f;
constexpr float CAVE_WALL_HEIGHT = 2.6f;
constexpr float CAVE_WALL_SLOPE = 2.4f;
constexpr float CAVE_CRAG_HEIGHT = 1.1f; ///< Of the broken rock behind the walls' rim.
constexpr float CAVE_CRAG_REACH = 4;     ///< From where the crags begin to where they are full height.
/// Over the floor, a little under the hero's step: what the ground's facets lift higher is the foot of a
/// wall.
constexpr float CAVE_FLOOR_STEP = 0.2f;
constexpr float CLIFF_STEEPNESS = 0.85f;
constexpr float SEA_MARGIN = 7;
constexpr float CAVE_MARGIN = 13; ///< As far as the camera sees.
/// The height and the thickness of a wall's solid face, which stands far higher than the hero can step.
constexpr Vec3 CAVE_WALL_BLOCK{0, 3, 1};
constexpr float CAVE_WALL_FLOOR = -1; ///< Where that face goes down to.
constexpr float SEA_EDGE_REACH = 5;   ///< Beyond the island's outline; the shallows stay in the picture.
/// Off a wide bay, whose outline runs across the water far from any sand, the edge comes no farther from the
/// shore itself than this, so that the beach stays in the picture rather than at its very top.
constexpr float SEA_EDGE_SHORE_REACH = 6.5f;
constexpr float SEA_EDGE_STEP = 1;
/// From the sea floor to well over a swimmer's head.
constexpr float SEA_EDGE_HEIGHT = 6;

/// Between the floats that mark the sea's edge, so that a swimmer turned back always has one in sight by him.
constexpr float EDGE_FLOAT_SPACING = 2.5f;

/// How far out from the middle, along the line, the band of the sea's edge begins, if it does within the
/// island's square: found a metre at a time, then closed in on.
std::optional<float> FindBandAlong(Vec2 out, Vec2 half, const std::function<bool(Vec2)>& isInTheBand) {
    constexpr float STRIDE = 1;
    constexpr int HALVINGS = 5;
    const auto isInSquare = [half](Vec2 point) {
        return std::abs(point.x) <= half.x && std::abs(point.y) <= half.y;
    };
    for (float reach = STRIDE; isInSquare(out * reach); reach += STRIDE) {
        if (isInTheBand(out * reach)) {
            float outside = reach - STRIDE;
            for (int halving = 0; halving < HALVINGS; ++halving) {
                const float middle = (outside + reach) / 2;
                (isInTheBand(out * middle) ? reach : outside) = middle;
            }
            return reach;
        }
    }
    return std::nullopt;
}

/// Where the band of the sea's edge begins, seen from the island's middle all round, the floats' spacing
/// apart.
std::vector<Vec2> FindFloatSpots(Vec2 half, const std::function<bool(Vec2)>& isInTheBand) {
    constexpr int LINES = 360;
    std::vector<Vec2> spots;
    for (int line = 0; line < LINES; ++line) {
        const float angle = glm::radians(360.0f * static_cast<float>(line) / LINES);
        const Vec2 out{std::sin(angle), std::cos(angle)};
        const std::optional<float> reach = FindBandAlong(out, half, isInTheBand);
        if (!reach) {
            continue;
        }
        const Vec2 spot = out * *reach;
        const bool isCrowded = std::ranges::any_of(
            spots, [spot](Vec2 other) { return Length(other - spot) < EDGE_FLOAT_SPACING; });
        if (!isCrowded) {
            spots.push_back(spot);
        }
    }
    return spots;
}

/// A coral float with a white band, riding the swell with its cap clear of the waves.
void BuildEdgeFloat(MeshKit& kit, Vec3 at) {
    kit.Lathe({{0.05f, -0.35f}, {0.2f, -0.25f}, {0.24f, 0.05f}, {0.16f, 0.32f}, {0.04f, 0.48f}},
              palette::CORAL)
        .At(at);
    kit.Cylinder(0.245f, 0.09f, palette::FOAM).At(at + Vec3(0, 0.02f, 0));
}

/// As steep as a walker's slope limit, or steeper.
bool IsTooSteepToWalk(const Polygon& triangle) {
    constexpr float STEEPEST_WALK = 45; ///< Degrees.
    const Vec3 normal = Normalized(Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
    return std::abs(normal.y) <= std::cos(STEEPEST_WALK * PI / 180);
}

/// Cuts every corner, twice over. An open line keeps its ends.
std::vector<Vec2> Rounded(std::vector<Vec2> line, bool isClosed) {
    for (int pass = 0; pass < 2 && line.size() > 2; ++pass) {
        std::vector<Vec2> cut;
        for (std::size_t index = 0; index < line.size() - (isClosed ? 0 : 1); ++index) {
            const Vec2 next = line[(index + 1) % line.size()];
            cut.insert(cut.end(), {Lerp(line[index], next, 0.25f), Lerp(line[index], next, 0.75f)});
        }
        if (!isClosed) {
            cut.front() = line.front();
            cut.back() = line.back();
        }
        line = std::move(cut);
    }
    return line;
}

float DistanceToLine(Vec2 point, const std::vector<Vec2>& line, bool isClosed) {
    float nearest = std::numeric_limits<float>::max();
    Vec2 from = isClosed ? line.back() : line.front();
    for (const Vec2 to : line) {
        const float share = Dot(point - from, to - from) / std::max(SqrLength(to - from), 1e-6f);
        nearest = std::min(nearest, Distance(point, Lerp(from, to, share)));
        from = to;
    }
    return nearest;
}

bool IsInside(Vec2 point, const std::vector<Vec2>& outline) {
    bool isInside = false;
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y))) {
            isInside = !isInside;
        }
        from = to;
    }
    return isInside;
}

/// The smallest convex outline round the points, counter-clockwise.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turnsLeft = [](Vec2 a, Vec2 b, Vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
    };
    std::vector<Vec2> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t floor = hull.size();
        for (const Vec2 point : points) {
            while (hull.size() >= floor + 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), point)) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

/// Wanders smoothly between -1 and 1, over a few units.
float Ripple(Vec2 point) {
    return (std::sin(point.x * 0.71f + 2 * std::sin(point.y * 0.37f)) +
            std::sin(point.y * 0.83f + 2 * std::sin(point.x * 0.29f + 1))) /
           2;
}

Vec2 OnPaper(Vec3 point) {
    return {point.x, point.z};
}

/// Paints the part of the polygon where `field` is negative, and leaves the rest in it. Cutting the facets
/// gives each colour a clean edge.
void PaintWhere(MeshKit& kit, Polygon& polygon, Color color, const std::function<float(Vec3)>& field) {
    Polygon painted;
    Polygon rest;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec3 corner = polygon[index];
        const Vec3 next = polygon[(index + 1) % polygon.size()];
        const float here = field(corner);
        const float there = field(next);
        (here < 0 ? painted : rest).push_back(corner);
        if ((here < 0) != (there < 0)) {
            painted.push_back(Lerp(corner, next, std::clamp(here / (here - there), 0.02f, 0.98f)));
            rest.push_back(painted.back());
        }
    }
    if (!painted.empty()) {
        kit.Polygon(std::move(painted), color);
    }
    polygon = std::move(rest);
}

} // namespace

IslandGround::IslandGround(Landscape landscape) : _landscape(std::move(landscape)) {
    _landscape.shore = Rounded(_landscape.shore, true);
    for (Trail& trail : _landscape.trails) {
        trail.points = Rounded(trail.points, false);
    }
}

float IslandGround::GetHeight(Vec2 point) const {
    const float inland = GetDistanceInland(point);
    if (_landscape.isCave) {
        const float wall =
            std::clamp(-inland * CAVE_WALL_SLOPE, 0.0f, CAVE_WALL_HEIGHT + 0.3f * Ripple(point));
        return wall + GetCragHeight(point, inland) + GetRiseHeight(point) + 0.05f * Ripple(point);
    }
    if (inland < 0) {
        return std::max(WATER_LINE + inland * SEABED_SLOPE, SEA_FLOOR);
    }
    const float beach = BEACH_HEIGHT * (1 - std::exp(-inland));
    const float relief = GetRiseHeight(point) + 0.1f * (1 + Ripple(point));
    return WATER_LINE + beach + relief * SmoothStep(0, 1, inland / 3);
}

/// Broken rock on the walls' top, low by the rim so that it never hides the hero.
float IslandGround::GetCragHeight(Vec2 point, float inland) const {
    const float rimDistance = -inland - CAVE_WALL_HEIGHT / CAVE_WALL_SLOPE - 0.4f;
    const float relief = 1 + Ripple(point * 0.9f) + 0.5f * Ripple(point * 2.3f);
    return CAVE_CRAG_HEIGHT * std::max(relief, 0.0f) * SmoothStep(0, 1, rimDistance / CAVE_CRAG_REACH);
}

/// Negative on a wall's foot and face as they are drawn: beyond the outline, where the walls' solid foot
/// stands, and wherever a facet of the ground climbs off the floor. A facet spans more than the face's own
/// run, so that the floor would otherwise seem to go on under the solid foot and up the face.
float IslandGround::GetCaveFloorReach(Vec3 corner) const {
    const Vec2 point = OnPaper(corner);
    const float lift = corner.y - GetRiseHeight(point) - CAVE_FLOOR_STEP;
    return std::min(-lift, GetDistanceInland(point));
}

float IslandGround::GetRiseHeight(Vec2 point) const {
    float height = 0;
    for (const Rise& rise : _landscape.rises) {
        const float beyondTop = Distance(point, rise.at) - rise.radius + 0.4f * Ripple(point);
        height = std::max(height, SmoothStep(rise.height, 0, beyondTop / rise.flank));
    }
    return height;
}

float IslandGround::GetDistanceInland(Vec2 point) const {
    return DistanceToLine(point, _landscape.shore, true) * (IsInside(point, _landscape.shore) ? 1.0f : -1.0f);
}

float IslandGround::GetDistanceIntoTurf(Vec2 point) const {
    return GetDistanceInland(point) - _landscape.beachWidth * (1 + 0.25f * Ripple(point * 0.7f));
}

float IslandGround::GetDistanceFromTrail(Vec2 point) const {
    float nearest = 100;
    for (const Trail& trail : _landscape.trails) {
        const float halfWidth = trail.width / 2 + 0.15f * Ripple(point * 2.0f);
        nearest = std::min(nearest, DistanceToLine(point, trail.points, false) - halfWidth);
    }
    return nearest;
}

float IslandGround::GetSteepness(Vec2 point) const {
    const auto climb = [&](Vec2 step) { return GetHeight(point + step) - GetHeight(point - step); };
    return Length(Vec2(climb({0.5f, 0}), climb({0, 0.5f})));
}

Vec2 IslandGround::GetSize() const {
    Vec2 reach;
    for (const Vec2 point : _landscape.shore) {
        reach = {std::max(reach.x, std::abs(point.x)), std::max(reach.y, std::abs(point.y))};
    }
    return (reach + (_landscape.isCave ? CAVE_MARGIN : SEA_MARGIN)) * 2.0f;
}

void IslandGround::Paint(MeshKit& kit, const Polygon& triangle) const {
    const Biome& colors = _landscape.biome;
    if (IsTooSteepToWalk(triangle)) {
        kit.Polygon(triangle, colors.cliff); // It stops the hero, so it must not look like the turf about it.
        return;
    }
    const auto intoTurf = [this](Vec3 at) { return GetDistanceIntoTurf(OnPaper(at)); };
    Polygon rest = triangle;
    PaintWhere(kit, rest, colors.cliff,
               [this](Vec3 at) { return CLIFF_STEEPNESS - GetSteepness(OnPaper(at)); });
    PaintWhere(kit, rest, colors.wetSand, [this](Vec3 at) {
        return _landscape.isCave ? GetDistanceInland(OnPaper(at)) + 0.5f : at.y - WATER_LINE - WET_HEIGHT;
    });
    if (_landscape.isCave) {
        PaintWhere(kit, rest, colors.cliff, [this](Vec3 at) { return GetCaveFloorReach(at); });
    }
    PaintWhere(kit, rest, colors.sand, intoTurf);
    PaintWhere(kit, rest, colors.path, [this](Vec3 at) { return GetDistanceFromTrail(OnPaper(at)); });
    PaintWhere(kit, rest, colors.verge, [&](Vec3 at) { return intoTurf(at) - VERGE_WIDTH; });
    PaintWhere(kit, rest, colors.turf, [](Vec3 at) { return at.y - UPLAND_HEIGHT; });
    PaintWhere(kit, rest, colors.upland, [](Vec3) { return -1.0f; });
}

void IslandGround::BuildUnder(SceneNode& parent, const std::string& name) const {
    const auto relief = MeshKit::Shared(name + "Relief", [this](MeshKit& kit) {
        kit.Terrain(
            GetSize(), FACET_SIZE, [this](Vec2 point) { return GetHeight(point); }, Color::White());
    });
    const std::vector<Vec3>& corners = relief->GetPositions();
    const auto& indices = relief->GetIndices();

    SceneNode& node = AddModel(parent, name, [&](MeshKit& kit) {
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            const Polygon triangle{corners[indices[first]], corners[indices[first + 1]],
                                   corners[indices[first + 2]]};
            if (std::ranges::any_of(triangle, [](Vec3 corner) { return corner.y > SEA_FLOOR; })) {
                Paint(kit, triangle);
            }
        }
    });
    node.AddComponent<MeshCollider>(corners, std::vector<std::uint32_t>(indices.begin(), indices.end()));
    if (_landscape.isCave) {
        AddCaveWalls(parent);
    } else {
        node.AddComponent<FoamMark>(FoamMark::Shape{.size = {}, .shore = _landscape.shore, .shallows = 6});
        AddSeaEdge(parent, name);
    }
}

/// A swimmer is turned back a few strokes out from the island, so that it never drops out of sight behind
/// him: unseen blocks fill the band of sea that lies that far out, row by row, and a line of floats on the
/// band's inner side shows him where. The band follows the island's outline with its bays closed over, so
/// that no block stands in a cove's water, and comes in off a wide bay's mouth to stay within sight of its
/// sand.
void IslandGround::AddSeaEdge(SceneNode& parent, const std::string& name) const {
    const std::vector<Vec2> outline = ConvexHull(_landscape.shore);
    const auto offshore = [this, &outline](Vec2 point) {
        return std::max(DistanceToLine(point, outline, true), DistanceToLine(point, _landscape.shore, true) -
                                                                  (SEA_EDGE_SHORE_REACH - SEA_EDGE_REACH));
    };
    const auto isOnTheEdge = [&](Vec2 point) {
        return !IsInside(point, outline) && offshore(point) >= SEA_EDGE_REACH &&
               offshore(point) < SEA_EDGE_REACH + SEA_EDGE_STEP * 1.5f;
    };
    SceneNode& edge = parent.AddChild("SeaEdge");
    const auto addBlock = [&](float fromX, float toX, float z) {
        // Blocks a little larger than their cells, so that neighbours overlap along rows and corners alike.
        const Vec3 size{toX - fromX + SEA_EDGE_STEP * 1.2f, SEA_EDGE_HEIGHT, SEA_EDGE_STEP * 1.2f};
        edge.AddChild("Rim", {(fromX + toX) / 2, SEA_FLOOR, z})
            .AddComponent<BoxCollider>(size, Vec3(0, size.y / 2, 0));
    };
    const Vec2 half = GetSize() / 2.0f;
    for (float z = -half.y; z <= half.y; z += SEA_EDGE_STEP) {
        bool inRun = false;
        float runStart = 0;
        float x = -half.x;
        for (; x <= half.x; x += SEA_EDGE_STEP) {
            const bool onTheEdge = isOnTheEdge({x, z});
            if (onTheEdge && !inRun) {
                runStart = x;
            } else if (!onTheEdge && inRun) {
                addBlock(runStart, x - SEA_EDGE_STEP, z);
            }
            inRun = onTheEdge;
        }
        if (inRun) {
            addBlock(runStart, x - SEA_EDGE_STEP, z);
        }
    }
    const std::vector<Vec2> floats = FindFloatSpots(
        half, [&](Vec2 point) { return !IsInside(point, outline) && offshore(point) >= SEA_EDGE_REACH; });
    // Beside the blocks, not among them: the floats are drawn where nothing stops the hero but the blocks.
    AddModel(parent, name + "EdgeFloats", [&floats](MeshKit& kit) {
        for (const Vec2 spot : floats) {
            BuildEdgeFloat(kit, {spot.x, WATER_LINE, spot.y});
        }
    }).SetName("SeaEdgeFloats");
}

/// The facets of the ground lean a wall's foot back into a ramp that the hero could climb; a block on each
/// stretch of the outline, standing just behind it, stops him where the rock begins.
void IslandGround::AddCaveWalls(SceneNode& parent) const {
    const std::vector<Vec2>& outline = _landscape.shore;
    SceneNode& walls = parent.AddChild("Walls");
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 from = outline[index];
        const Vec2 to = outline[(index + 1) % outline.size()];
        const Vec2 along = to - from;
        Vec2 out = Normalized(Vec2(-along.y, along.x));
        const Vec2 middle = Lerp(from, to, 0.5f);
        if (GetDistanceInland(middle + out * 0.1f) > 0) {
            out = -out;
        }
        const Vec2 at = middle + out * (CAVE_WALL_BLOCK.z / 2);
        const float yaw = std::atan2(-along.y, along.x) * 180 / PI;
        // A little longer than its stretch, so that no gap opens at a corner.
        const Vec3 size{Length(along) + CAVE_WALL_BLOCK.z / 2, CAVE_WALL_BLOCK.y, CAVE_WALL_BLOCK.z};
        SceneNode& block = walls.AddChild("Wall", {at.x, CAVE_WALL_FLOOR, at.y}).SetLocalEuler({0, yaw, 0});
        block.AddComponent<BoxCollider>(size, Vec3(0, size.y / 2, 0));
        block.AddComponent<NavMeshObstacle>(size, Vec3(0, size.y / 2, 0));
    }
}

} // namespace tide
