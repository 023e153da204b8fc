/*
 * Answers queries by fetching the mesh of the filter's agent type from `NavigationWorld` and
 * passing the question on to it. When no mesh is found, a path comes back Invalid and a sampled
 * position empty.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavigationWorld.h"
#include "engine/navigation/TiledNavMesh.h"

#include <algorithm>

namespace tide {

int NavMesh::DefineAgentType(const NavAgentType& type) {
    std::vector<NavAgentType>& types = NavigationWorld::Get().agentTypes;
    // An id is an index into `agentTypes`. A known name is overwritten in place, so ids handed out
    // before stay valid: starting from an empty list, defining A, B and A again returns 0, 1 and
    // 0.
    if (const auto id = FindAgentType(type.name)) {
        types[*id] = type;
        return *id;
    }
    types.push_back(type);
    return static_cast<int>(types.size()) - 1;
}

std::optional<int> NavMesh::FindAgentType(std::string_view name) {
    const std::vector<NavAgentType>& types = NavigationWorld::Get().agentTypes;
    const auto found = std::ranges::find(types, name, &NavAgentType::name);
    return found != types.end() ? std::optional(static_cast<int>(found - types.begin())) : std::nullopt;
}

NavMeshPath NavMesh::CalculatePath(Vec3 start, Vec3 goal, const NavMeshFilter& filter) {
    const TiledNavMesh* mesh = NavigationWorld::Get().GetMesh(filter.agentTypeId);
    return mesh ? mesh->FindPath(start, goal, filter.areaMask) : NavMeshPath{};
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance, const NavMeshFilter& filter) {
    const TiledNavMesh* mesh = NavigationWorld::Get().GetMesh(filter.agentTypeId);
    return mesh ? mesh->FindNearest(point, maxDistance, filter.areaMask) : std::nullopt;
}

void NavMesh::MarkStale() {
    NavigationWorld::Get().MarkStale();
}

} // namespace tide
