/*
 * Keeps the enabled surfaces, the agent types and what each obstacle carves out. Obstacles only
 * note that they changed; `UpdateObstacles`, which a surface calls before it refreshes its mesh,
 * works out the new footprints and marks the ground they touch as stale. `FindObstacles` then
 * hands the footprints to the bake.
 */
#include "engine/navigation/NavigationWorld.h"

#include "engine/base/RunLocal.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/TiledNavMesh.h"

#include <algorithm>

namespace tide {

namespace {

RunLocal<NavigationWorld> world;

} // namespace

NavigationWorld& NavigationWorld::Get() {
    return *world;
}

TiledNavMesh* NavigationWorld::GetMesh(int agentTypeId) {
    // Searched from the back, so of two surfaces with the same agent type the one enabled last
    // answers. An unknown type name yields an empty optional, which equals no id.
    const auto surface = std::find_if(surfaces.rbegin(), surfaces.rend(), [&](const auto& candidate) {
        return candidate && NavMesh::FindAgentType(candidate->agentType) == agentTypeId;
    });
    return surface != surfaces.rend() ? (*surface)->GetMesh() : nullptr;
}

void NavigationWorld::MarkStale() {
    for (const Ref<NavMeshSurface>& surface : surfaces) {
        // A surface without a mesh has nothing to mark, as it bakes when the mesh is first
        // fetched.
        if (surface && surface->_mesh) {
            surface->_mesh->MarkStale();
        }
    }
}

void NavigationWorld::NoteObstacle(NavMeshObstacle& obstacle) {
    // Only flags are set here, so an obstacle that moves ten times between two queries is worked
    // out once.
    _hasStaleCarvings = true;
    const auto known = std::ranges::find(_carvings, Ref(obstacle), &Carving::obstacle);
    if (known != _carvings.end()) {
        known->isStale = true;
    } else {
        _carvings.push_back({obstacle});
    }
}

void NavigationWorld::UpdateObstacles() {
    if (!std::exchange(_hasStaleCarvings, false)) {
        return;
    }
    for (Carving& carving : _carvings) {
        if (std::exchange(carving.isStale, false)) {
            Update(carving);
        }
    }
    // After `Update`, an obstacle that is disabled or gone has no footprint. Its old ground has
    // been marked by then, so the entry can go; enabling it again adds a new one.
    std::erase_if(_carvings, [](const Carving& carving) { return !carving.footprint; });
}

std::vector<Footprint> NavigationWorld::FindObstacles(const Bounds& bounds) const {
    std::vector<Footprint> found;
    for (const Carving& carving : _carvings) {
        if (carving.footprint && carving.footprint->bounds.Overlaps(bounds)) {
            found.push_back(*carving.footprint);
        }
    }
    return found;
}

void NavigationWorld::Update(Carving& carving) {
    // Both the old and the new ground have to be baked again. For a box that moves from A to B,
    // this call fills the hole at A and the last one cuts the hole at B. The exchange also leaves
    // the footprint empty for an obstacle that is off.
    MarkStale(std::exchange(carving.footprint, std::nullopt));
    if (const NavMeshObstacle* obstacle = carving.obstacle.Get();
        obstacle && obstacle->IsActiveAndEnabled()) {
        carving.footprint =
            Footprint::Of({obstacle->GetCenter(), obstacle->GetSize()}, obstacle->GetNode().GetWorldMatrix());
    }
    MarkStale(carving.footprint);
}

void NavigationWorld::MarkStale(const std::optional<Footprint>& footprint) {
    for (const Ref<NavMeshSurface>& surface : surfaces) {
        if (footprint && surface && surface->_mesh) {
            surface->_mesh->MarkStale(footprint->bounds);
        }
    }
}

} // namespace tide
