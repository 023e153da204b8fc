/*
 * Looks up and edits the saved objects of visited islands, and resets islands that belong
 * together. The links come from the parent in each island's model, followed both up and down
 * through the visited islands. Both reset methods leave out the island they are given, so the
 * caller has to deal with that one.
 */
#include "game/data/rules/world/IslandInfoExtension.h"

#include "game/data/models/world/IslandModel.h"

namespace tide {

using records::IslandInfo;
using records::SceneObject;
using records::VisitedIslands;
using Islands = std::vector<std::shared_ptr<IslandInfo>>;

namespace {

std::shared_ptr<SceneObject> FindSceneObject(const IslandInfo& islandInfo, int id) {
    return islandInfo.GetObjects().Find([id](const SceneObject& object) { return object.GetId() == id; });
}

// Walks depth first. If A is the parent of B and C, starting at B gives B, A, C. An unvisited
// parent ends the walk in that direction, so B and C are not linked through it.
void CollectConnected(const std::shared_ptr<IslandInfo>& info, const VisitedIslands& visited,
                      Islands& connected) {
    if (!info || std::ranges::find(connected, info) != connected.end()) {
        return;
    }
    // Must come before the recursion: a parent leads back to its children, and the check above
    // ends the loop only for islands already listed.
    connected.push_back(info);
    const models::IslandModel* island = info->GetIsland();
    if (!island) {
        return;
    }
    CollectConnected(IslandInfoExtension::FindIslandInfo(visited, island->parent), visited, connected);
    for (const auto& other : visited.GetScenario()) {
        if (other->GetIsland() && other->GetIsland()->parent.Get() == island) {
            CollectConnected(other, visited, connected);
        }
    }
}

Islands GetOtherConnected(IslandInfo& islandInfo, const VisitedIslands& visited) {
    Islands connected = IslandInfoExtension::GetAllConnectedScenes(islandInfo, visited);
    // The first entry is the island itself, because CollectConnected adds it before following any
    // link.
    connected.erase(connected.begin());
    return connected;
}

} // namespace

std::shared_ptr<SceneObject> IslandInfoExtension::GetSceneObjectById(IslandInfo& islandInfo, int id) {
    auto object = FindSceneObject(islandInfo, id);
    if (!object) {
        object = SceneObject::Instantiate();
        object->SetId(id);
        islandInfo.GetObjects().Add(object);
    }
    return object;
}

bool IslandInfoExtension::RemoveSceneObjectById(IslandInfo& islandInfo, int id) {
    const auto object = FindSceneObject(islandInfo, id);
    return object && islandInfo.GetObjects().Remove(object);
}

std::shared_ptr<IslandInfo> IslandInfoExtension::FindIslandInfo(const VisitedIslands& visited,
                                                                const models::IslandModel* island) {
    // A null island matches nothing, not even a saved island whose model is gone.
    const auto isOfIsland = [island](const IslandInfo& info) { return island && info.GetIsland() == island; };
    auto random = visited.GetRandomIsland();
    return random && isOfIsland(*random) ? random : visited.GetScenario().Find(isOfIsland);
}

Islands IslandInfoExtension::GetAllConnectedScenes(IslandInfo& islandInfo, const VisitedIslands& visited) {
    Islands connected;
    CollectConnected(islandInfo.Share(), visited, connected);
    return connected;
}

void IslandInfoExtension::PrepareForResetAllConnectedScenes(IslandInfo& islandInfo,
                                                            const VisitedIslands& visited) {
    for (const auto& other : GetOtherConnected(islandInfo, visited)) {
        // Changes the time alone; the objects stay in place for now.
        other->SetUpdate(0);
    }
}

void IslandInfoExtension::ResetAllConnectedScenes(IslandInfo& islandInfo, const VisitedIslands& visited,
                                                  ServerSeconds time) {
    for (const auto& other : GetOtherConnected(islandInfo, visited)) {
        // Objects without the reset flag survive.
        other->GetObjects().RemoveAll([](const SceneObject& object) { return object.GetReset(); });
        other->SetUpdate(time);
    }
}

} // namespace tide
