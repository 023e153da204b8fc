#include "content/islands/kit/Island.h"

#include "content/islands/kit/Scenery.h"
#include "content/templates/hero/Hero.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/fx/BushAnimation.h"
#include "game/player/PlayerSpawnerBeh.h"
#include "game/world/NavMeshHelper.h"
#include "game/world/objects/IslandSceneManager.h"
#include "game/world/travel/LeaveIslandArea.h"
#include "game/world/travel/PlayerSpawnBeh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tide {

namespace {

constexpr float LEAVE_ZONE_RADIUS = Island::WAY_OUT_RADIUS;
constexpr float OBSTACLE_HEIGHT = 2.4f; ///< Too tall to be stepped onto.
constexpr float STEEPEST_PROP_GROUND = 0.45f;
constexpr int TRIES_PER_PROP = 40;
constexpr Vec3 DROP_HEIGHT{0, 0.2f, 0};

/// A ring and a fainter floor, draped over the ground round `center`.
void BuildLeaveZone(MeshKit& kit, const IslandGround& ground, Vec3 center) {
    constexpr int SIDES = 28;
    const auto drape = [&](Vec3 at) {
        return Vec3(at.x, ground.GetHeight({center.x + at.x, center.z + at.z}) - center.y + 0.06f, at.z);
    };
    constexpr float INNER = LEAVE_ZONE_RADIUS - 0.25f;
    kit.Lathe({{LEAVE_ZONE_RADIUS, 0}, {INNER, 0}}, palette::TEAL, SIDES).Warp(drape);
    kit.Lathe({{INNER, 0}, {INNER / 2, 0}, {0, 0}}, palette::SEA_SHALLOW, SIDES).Warp(drape);
}

/// A node of its own, so that the obstacle beside it keeps its size.
SceneNode& AddSpringyBody(SceneNode& prop) {
    constexpr float REACH_SCALE = 1.6f;
    SceneNode& body = prop.AddChild("Body");
    body.AddComponent<BushAnimation>().sphereScale = REACH_SCALE;
    return body;
}

/// Of a walker's body over the ground: what is drawn lower is stepped over, what is drawn higher passes over
/// his head.
constexpr float LOWEST_MET = 0.1f;
constexpr float HIGHEST_MET = 1.8f;

/// Calls `use` with points over the mesh's faces, as placed by `toWorld`, where they lie at a walker's height
/// over the ground: close enough together that a part of them cut off by a line still shows its outline to
/// within a few centimetres.
void ForEachPointMet(const Mesh& mesh, const Mat4& toWorld, float ground,
                     const std::function<void(Vec3)>& use) {
    constexpr float SPACING = 0.08f;
    const std::vector<MeshVertex>& vertices = mesh.GetVertices();
    const std::vector<std::uint32_t>& indices = mesh.GetIndices();
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        std::array<Vec3, 3> corners;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            corners[corner] = TransformPoint(toWorld, vertices[indices[first + corner]].position);
        }
        const float longest = std::max({Distance(corners[0], corners[1]), Distance(corners[1], corners[2]),
                                        Distance(corners[2], corners[0])});
        const int steps = std::max(1, static_cast<int>(std::ceil(longest / SPACING)));
        for (int along = 0; along <= steps; ++along) {
            for (int across = 0; along + across <= steps; ++across) {
                const Vec3 point = corners[0] + (corners[1] - corners[0]) * (float(along) / float(steps)) +
                                   (corners[2] - corners[0]) * (float(across) / float(steps));
                if (point.y >= ground + LOWEST_MET && point.y <= ground + HIGHEST_MET) {
                    use(point);
                }
            }
        }
    }
}

/// The points of the parent's models where they lie at a walker's height, seen from above, in its own space.
std::vector<Vec2> ListPointsMet(const SceneNode& parent) {
    std::vector<Vec2> points;
    for (const MeshRenderer* renderer : parent.GetComponentsInChildren<MeshRenderer>()) {
        ForEachPointMet(*renderer->GetMesh(), renderer->GetNode().GetWorldMatrix(), parent.GetPosition().y,
                        [&](Vec3 world) {
                            const Vec3 local = parent.InverseTransformPoint(world);
                            points.emplace_back(local.x, local.z);
                        });
    }
    return points;
}

float Cross2(Vec2 origin, Vec2 a, Vec2 b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

/// The convex hull of the points, anticlockwise, without the corners that stand less than a hair off the line
/// between their neighbours, which would only add slivers of boxes.
std::vector<Vec2> FindHull(std::vector<Vec2> points) {
    constexpr float HAIR = 0.05f;
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (const Vec2 point : points) {
            while (hull.size() >= start + 2 && Cross2(hull[hull.size() - 2], hull.back(), point) <= 0) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    for (bool isThinned = true; isThinned && hull.size() > 3;) {
        isThinned = false;
        for (std::size_t at = 0; at < hull.size() && hull.size() > 3; ++at) {
            const Vec2 before = hull[(at + hull.size() - 1) % hull.size()];
            const Vec2 after = hull[(at + 1) % hull.size()];
            if (Cross2(before, after, hull[at]) / std::max(Distance(before, after), 1e-4f) > -HAIR) {
                hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(at));
                isThinned = true;
            }
        }
    }
    return hull;
}

/// Whether the point lies within the hull, or no farther out than a rounding error: a box that stood out of
/// it by more would leave a step along its side, in which a walker sliding along it would stop.
bool IsInHull(const std::vector<Vec2>& hull, Vec2 point) {
    constexpr float TOLERANCE = 0.002f;
    for (std::size_t at = 0; at < hull.size(); ++at) {
        const Vec2 from = hull[at];
        const Vec2 to = hull[(at + 1) % hull.size()];
        if (Cross2(from, to, point) / Distance(from, to) < -TOLERANCE) {
            return false;
        }
    }
    return true;
}

/// How deep a box on that side of the hull may reach inward and stay within it; at a sharp corner, where it
/// could hardly reach in at all, as deep as a thin box, which stands out a little only about the point.
float FindDepthWithin(const std::vector<Vec2>& hull, Vec2 from, Vec2 to) {
    constexpr float THINNEST = 0.3f;
    const Vec2 along = Normalized(to - from);
    const Vec2 inward{-along.y, along.x};
    float within = 0;
    float beyond = 0;
    for (const Vec2 corner : hull) {
        beyond = std::max(beyond, Dot(corner - from, inward));
    }
    for (int halving = 0; halving < 12; ++halving) {
        const float depth = (within + beyond) / 2;
        const bool isWithin = IsInHull(hull, from + inward * depth) && IsInHull(hull, to + inward * depth);
        (isWithin ? within : beyond) = depth;
    }
    return std::max(within, std::min(THINNEST, beyond));
}

/// Where a spoke of that width from the corner to the middle may begin and stay within the hull.
Vec2 FindSpokeStart(const std::vector<Vec2>& hull, Vec2 corner, Vec2 middle, float width) {
    const Vec2 along = Normalized(middle - corner);
    const Vec2 across = Vec2(-along.y, along.x) * (width / 2);
    float within = Distance(corner, middle);
    float beyond = 0;
    for (int halving = 0; halving < 12; ++halving) {
        const Vec2 start = corner + along * ((within + beyond) / 2);
        const bool isWithin = IsInHull(hull, start + across) && IsInHull(hull, start - across);
        (isWithin ? within : beyond) = (within + beyond) / 2;
    }
    return corner + along * within;
}

/// A box that stands upright on the ground, its length along the line from one point to another and its
/// middle at `middle`, in the parent's own space. Its foot lies well under the ground, so that where the
/// ground falls away from the thing's middle a walker coming up the slope meets its side, not its edge.
void AddBoxObstacle(SceneNode& parent, Vec2 from, Vec2 to, Vec2 middle, float depth) {
    constexpr float SUNK = 1;
    const Vec2 along = to - from;
    AddObstacle(parent, Vec3(Length(along), OBSTACLE_HEIGHT + SUNK, depth))
        .SetLocalPosition({middle.x, -SUNK, middle.y})
        .SetLocalEuler({0, std::atan2(-along.y, along.x) / DEG_TO_RAD, 0});
}

} // namespace

Island::Island(Scene& scene, Landscape landscape)
    : gameplay(AddGameplay(scene, AddSceneContext<IslandSceneInstaller>(scene),
                           landscape.isCave ? Overhead::Rock : Overhead::Sky)),
      ground(std::move(landscape)), _manager(gameplay.managers.AddComponent<IslandSceneManager>()),
      _spawner(*gameplay.managers.GetComponent<PlayerSpawnerBeh>()) {
    ground.BuildUnder(gameplay.staticFolder, scene.GetName() + "Ground");

    auto& surface = gameplay.staticFolder.AddChild("Paths").AddComponent<NavMeshSurface>("Humanoid");
    surface.sheet = {.height = WATER_LINE, .area = NavMeshHelper::WATER_AREA};
    surface.size = {ground.GetSize().x, 20, ground.GetSize().y};
}

void Island::AddLanding(Spot spot, Spot boat) {
    SetSpawnPoint(spot);
    SceneNode& hull = Place(scenery::Rowboat(), boat);
    hull.SetPosition(hull.GetPosition() + DROP_HEIGHT);

    SceneNode& zone = PaintWayOut("LeaveZone", {spot.x, spot.z});
    // The hero's body touches the trigger while his middle is still outside the painted ring: shrunk by his
    // girth, the trigger holds him exactly while he stands on the ring, so its light and the button's tick
    // never promise a way home to a hero who is seen beside it.
    zone.AddComponent<SphereCollider>(LEAVE_ZONE_RADIUS - HERO_BODY_RADIUS).SetTrigger(true);
    zone.AddComponent<LeaveIslandArea>();
}

SceneNode& Island::PaintWayOut(std::string name, Spot spot) {
    SceneNode& ring = AddNode(name, spot, LEAVE_ZONE_RADIUS);
    const auto recipe = [&](MeshKit& kit) { BuildLeaveZone(kit, ground, ring.GetPosition()); };
    const auto tint = [](Material& material) {
        material.SetColor("tintColor", Color::White().WithAlpha(0.25f));
    };
    ring.AddComponent<MeshRenderer>(MeshKit::Shared(gameplay.scene.GetName() + name, recipe),
                                    Material::Shared("LeaveZone", Shader::Unlit, tint));
    return ring;
}

void Island::SetSpawnPoint(Spot spot, std::optional<Vec2> bagAt) {
    SceneNode& point = AddNode("SpawnPoint", spot, 1);
    _spawner.spawnPoint = point.SetPosition(point.GetPosition() + DROP_HEIGHT);
    const Vec2 bag = bagAt.value_or(Vec2(spot.x + 1.2f, spot.z + 1.2f));
    _spawner.deathBagPoint = AddNode("DeathBagPoint", {bag.x, bag.y}, 1);
}

void Island::AddArrival(std::string name, Spot spot) {
    SceneNode& point = AddNode(std::move(name), spot, 1);
    point.SetPosition(point.GetPosition() + DROP_HEIGHT);
    _spawner.spawnPoint->GetOrAddComponent<PlayerSpawnBeh>().alternativeSpawnPoints.emplace_back(point);
}

SceneNode& Island::AddNode(std::string name, Spot spot, float room) {
    _claims.push_back({{spot.x, spot.z}, room * spot.scale});
    return gameplay.staticFolder
        .AddChild(std::move(name), {spot.x, ground.GetHeight({spot.x, spot.z}), spot.z})
        .SetLocalEuler({0, spot.yaw, 0})
        .SetLocalScale(spot.scale);
}

void Island::Enlist(SceneObjectBeh& object) {
    object.systemName = object.GetNode().GetName();
    _manager.listOfSceneObjects.emplace_back(object);
}

SceneNode& Island::Place(const Prop& prop, Spot spot) {
    SceneNode& node = AddNode(prop.name, spot, prop.GetSolidReach() + 0.3f);
    SceneNode& body = prop.isSpringy ? AddSpringyBody(node) : node;
    body.AddComponent<MeshRenderer>(MeshKit::Shared(prop.name, prop.recipe));
    if (prop.solidRadius > 0) {
        AddObstacle(node, prop.solidRadius);
    }
    for (const Vec3 side : prop.sideSolids) {
        AddObstacle(node, side.z).SetLocalPosition({side.x, 0, side.y});
    }
    if (prop.solidBox.x > 0) {
        AddObstacle(node, prop.solidBox).SetLocalPosition({prop.solidBoxAt.x, 0, prop.solidBoxAt.y});
    }
    if (prop.isSolidAsDrawn) {
        AddObstaclesAsDrawn(node);
    }
    return node;
}

void Island::PlaceAll(const Prop& prop, const std::vector<Spot>& spots) {
    for (const Spot spot : spots) {
        Place(prop, spot);
    }
}

void Island::PlaceAlong(const Prop& prop, const std::vector<Vec2>& points, float spacing) {
    for (std::size_t leg = 1; leg < points.size(); ++leg) {
        const float count = std::ceil(Distance(points[leg - 1], points[leg]) / spacing);
        for (float step = 0.5f; step < count; ++step) {
            const Vec2 at = Lerp(points[leg - 1], points[leg], step / count);
            Place(prop, {at.x, at.y, _random.Range(0.0f, 360.0f), _random.Range(0.9f, 1.2f)});
        }
    }
}

SceneNode& Island::PlaceAfloat(const Prop& prop, Spot spot) {
    return Place(prop, spot).SetPosition({spot.x, WATER_LINE, spot.z});
}

void Island::Scatter(const Prop& prop, int count, Zone zone) {
    const Vec2 reach = ground.GetSize() / 2.0f;
    // Solid things leave room to walk between them.
    const float solidReach = prop.GetSolidReach();
    const float room = solidReach > 0 ? solidReach + 1 : 0.2f;
    for (int tries = count * TRIES_PER_PROP; tries > 0 && count > 0; --tries) {
        const Vec2 point{_random.Range(-reach.x, reach.x), _random.Range(-reach.y, reach.y)};
        if (IsFree(point, room, zone)) {
            Place(prop, {point.x, point.y, _random.Range(0.0f, 360.0f), _random.Range(0.8f, 1.25f)});
            --count;
        }
    }
}

bool Island::IsFree(Vec2 point, float radius, Zone zone) const {
    const float inland = ground.GetDistanceInland(point);
    if (zone == Zone::Shallows ? inland > -1.8f || inland < -4 : inland < 0.7f) {
        return false;
    }
    const auto overlaps = [&](const Claim& claim) {
        return Distance(point, claim.center) < claim.radius + radius;
    };
    return (zone == Zone::Turf) == (ground.GetDistanceIntoTurf(point) > 0) &&
           std::ranges::none_of(_claims, overlaps) && ground.GetDistanceFromTrail(point) > radius &&
           ground.GetSteepness(point) < STEEPEST_PROP_GROUND;
}

float Prop::GetSolidReach() const {
    float reach = std::max(GetReachOf(solidRadius, sideSolids),
                           Length(solidBoxAt) + Length(Vec2(solidBox.x, solidBox.z)) / 2);
    if (isSolidAsDrawn) {
        ForEachPointMet(*MeshKit::Shared(name, recipe), Mat4(1), 0,
                        [&reach](Vec3 point) { reach = std::max(reach, Length(Vec2(point.x, point.z))); });
    }
    return reach;
}

float GetReachOf(float solidRadius, const std::vector<Vec3>& sideSolids) {
    float reach = solidRadius;
    for (const Vec3 side : sideSolids) {
        reach = std::max(reach, Length(Vec2(side.x, side.y)) + side.z);
    }
    return reach;
}

void AddDrift(Island& island, const ParticleSettings& settings) {
    constexpr float SHARE_OF_THE_WAY_DOWN = 0.85f;
    island.gameplay.camera.GetNode()
        .AddChild("Drift", axis::FORWARD * WORLD_CAMERA_DISTANCE * SHARE_OF_THE_WAY_DOWN)
        .SetRotation({})
        .AddComponent<ParticleSystem>(settings);
}

SceneNode& AddObstacle(SceneNode& parent, Vec3 size) {
    SceneNode& node = parent.AddChild("Obstacle");
    node.AddComponent<BoxCollider>(size, Vec3(0, size.y / 2, 0));
    node.AddComponent<NavMeshObstacle>(size, Vec3(0, size.y / 2, 0));
    return node;
}

void AddObstaclesAsDrawn(SceneNode& parent, const std::function<bool(Vec2)>& isPart) {
    std::vector<Vec2> points = ListPointsMet(parent);
    if (isPart) {
        std::erase_if(points, [&isPart](Vec2 point) { return !isPart(point); });
    }
    const std::vector<Vec2> hull = FindHull(std::move(points));
    if (hull.size() < 3) {
        return;
    }
    // Where the hull is long and thin, the boxes on its sides reach in only a little way from its sharp
    // corners; spokes from each corner to the middle fill it.
    constexpr float SPOKE_WIDTH = 0.24f;
    Vec2 middle;
    for (const Vec2 corner : hull) {
        middle += corner / static_cast<float>(hull.size());
    }
    for (std::size_t at = 0; at < hull.size(); ++at) {
        const Vec2 from = hull[at];
        const Vec2 to = hull[(at + 1) % hull.size()];
        const Vec2 inward = Vec2(from.y - to.y, to.x - from.x) / Distance(from, to);
        const float depth = FindDepthWithin(hull, from, to);
        AddBoxObstacle(parent, from, to, (from + to) / 2.0f + inward * (depth / 2), depth);
        const Vec2 spokeStart = FindSpokeStart(hull, from, middle, SPOKE_WIDTH);
        if (Distance(spokeStart, middle) > SPOKE_WIDTH) {
            AddBoxObstacle(parent, spokeStart, middle, (spokeStart + middle) / 2.0f, SPOKE_WIDTH);
        }
    }
}

SceneNode& AddObstacle(SceneNode& parent, float radius) {
    const Vec3 middle{0, OBSTACLE_HEIGHT / 2, 0};
    SceneNode& node = parent.AddChild("Obstacle");
    // The round ends lie under the ground and overhead, so that nobody rides up them.
    node.AddComponent<CapsuleCollider>(radius, OBSTACLE_HEIGHT + 2 * radius, middle);
    node.AddComponent<NavMeshObstacle>(Vec3(radius * 1.7f, OBSTACLE_HEIGHT, radius * 1.7f), middle);
    return node;
}

} // namespace tide
