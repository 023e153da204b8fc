/*
 * Turns the solid colliders and the optional sheet into triangles which, with the footprints of
 * obstacles, feed the `TiledNavMesh` of one agent type. Enabling only registers the surface. The
 * mesh is made by the first `GetMesh`, called from `OnStart` or by an earlier query, and each call
 * refreshes it, with `Gather` supplying the geometry for the bounds asked for. Disabling discards
 * the mesh.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/base/Log.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/navigation/TiledNavMesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

#include <span>

namespace tide {

namespace {

void AddPolygon(TileGeometry& geometry, std::span<const Vec3> corners, Vec3 offset, int area = 0) {
    // A fan around the first corner, so the polygon has to be convex: four corners give the
    // triangles 0-1-2 and 0-2-3. Fewer than three give none.
    for (std::size_t corner = 2; corner < corners.size(); ++corner) {
        geometry.AddTriangle(corners[0] + offset, corners[corner - 1] + offset, corners[corner] + offset,
                             area);
    }
}

void AddPrism(TileGeometry& geometry, std::span<const Vec3> base, Vec3 rise) {
    AddPolygon(geometry, base, {});
    AddPolygon(geometry, base, rise);
    for (std::size_t corner = 0; corner < base.size(); ++corner) {
        const Vec3 from = base[corner];
        // The remainder closes the ring: with four corners the last side runs from 3 back to 0.
        // Such a prism comes to 12 triangles, two for each end and two for each side.
        const Vec3 to = base[(corner + 1) % base.size()];
        AddPolygon(geometry, std::array{from, to, to + rise, from + rise}, {});
    }
}

std::array<Vec3, 4> GetBase(const convex::Box& box) {
    // The factors pick a corner in the box's own space, with -1 for the bottom. With a half size
    // of (1, 2, 3), `corner(1, -1)` is (1, -2, -3) before it is brought into the world.
    const auto corner = [&](float x, float z) { return box.ToWorld(box.halfSize * Vec3(x, -1, z)); };
    return {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
}

void AddSolid(TileGeometry& geometry, const convex::Triangle& triangle) {
    AddPolygon(geometry, triangle.corners, {});
}

void AddSolid(TileGeometry& geometry, const convex::Box& box) {
    AddPrism(geometry, GetBase(box), box.rotation * axis::UP * (2 * box.halfSize.y));
}

/// As an eight-sided column.
void AddSolid(TileGeometry& geometry, const convex::Capsule& capsule) {
    // A capsule whose ends coincide is a ball and has no direction to normalize, so it stands
    // upright.
    const Vec3 along = capsule.top == capsule.bottom ? axis::UP : Normalized(capsule.top - capsule.bottom);
    const Vec3 across = FromToRotation(axis::UP, along) * axis::RIGHT * capsule.radius;
    const Vec3 foot = capsule.bottom - along * capsule.radius;
    std::array<Vec3, 8> base;
    for (std::size_t corner = 0; corner < base.size(); ++corner) {
        base[corner] = foot + AngleAxis(360.0f * static_cast<float>(corner) / base.size(), along) * across;
    }
    // The flat ends lie at the tips of the round caps, one radius beyond the centers. With a
    // radius of 0.5 and centers 1 apart, the column is 2 long.
    AddPrism(geometry, base, capsule.top + along * capsule.radius - foot);
}

bool IsScenery(const Collider& collider) {
    // Characters would otherwise be baked in as walls where they happen to stand, and obstacles
    // are carved by their footprints instead.
    return !collider.IsTrigger() && !collider.GetComponentInParent<CharacterController>() &&
           !collider.GetComponent<NavMeshObstacle>();
}

std::vector<convex::Solid> CollectScenery(const Bounds& bounds, LayerMask layers) {
    std::vector<convex::Solid> solids;
    for (const Body* body : PhysicsWorld::Get().FindNear(bounds, layers)) {
        if (IsScenery(*body->collider)) {
            body->shape.Collect(bounds, solids);
        }
    }
    return solids;
}

} // namespace

NavMeshSurface::NavMeshSurface(std::string agentTypeName) : agentType(std::move(agentTypeName)) {}

NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::OnEnable() {
    NavigationWorld::Get().surfaces.emplace_back(this);
}

/// Baking now spares the first query the wait. One made earlier may have seen an unfinished scene.
void NavMeshSurface::OnStart() {
    if (_mesh) {
        _mesh->MarkStale();
    }
    // The result is null only when the agent type is unknown, which is why the message can name
    // that cause.
    if (!GetMesh()) {
        Log::Error("{}: there is no agent type \"{}\"", GetNode().GetPath(), agentType);
    }
}

void NavMeshSurface::OnDisable() {
    std::erase(NavigationWorld::Get().surfaces, Ref(this));
    // The next `GetMesh` after enabling again builds a new mesh, at the place the node then has.
    _mesh.reset();
}

TiledNavMesh* NavMeshSurface::GetMesh() {
    NavigationWorld& world = NavigationWorld::Get();
    if (!_mesh) {
        const auto id = NavMesh::FindAgentType(agentType);
        if (!id) {
            return nullptr;
        }
        // The node's position and `size` are read only here, so changing them later does not move
        // a mesh that exists.
        _mesh = std::make_unique<TiledNavMesh>(world.agentTypes[*id], Bounds{GetNode().GetPosition(), size});
    }
    // Has to come before `Refresh`: it marks the ground under changed obstacles as stale and
    // renews the footprints that `Gather` reads. The other way round the mesh would lag behind by
    // one query.
    world.UpdateObstacles();
    _mesh->Refresh([this](const Bounds& bounds) { return Gather(bounds); });
    return _mesh.get();
}

TileGeometry NavMeshSurface::Gather(const Bounds& bounds) const {
    TileGeometry geometry{.obstacles = NavigationWorld::Get().FindObstacles(bounds)};
    // The sheet goes in first. A span laid into a column merges with the one already there and, when their
    // tops then meet, gives it its area: laid after the solids, the sheet's area would rise up the sides of
    // two touching boxes to the floor they make, and cut that floor at every seam.
    if (sheet) {
        const convex::Box level{Flattened(bounds.center), Quat(), Flattened(bounds.size) * 0.5f};
        AddPolygon(geometry, GetBase(level), axis::UP * sheet->height, sheet->area);
    }
    for (const convex::Solid& solid : CollectScenery(bounds, layers)) {
        // Picks the `AddSolid` for the kind of solid held, so a new kind needs an overload of its
        // own before this compiles.
        std::visit([&](const auto& kind) { AddSolid(geometry, kind); }, solid);
    }
    return geometry;
}

} // namespace tide
