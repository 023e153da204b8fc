#pragma once

#include "game/data/records/Islands.h"

namespace tide {

/// An island's saved objects, and the islands that reset together with it.
class IslandInfoExtension {
    using IslandInfo = records::IslandInfo;

public:
    /// Adds the object if it is missing.
    static std::shared_ptr<records::SceneObject> GetSceneObjectById(IslandInfo& islandInfo, int id);
    static bool RemoveSceneObjectById(IslandInfo& islandInfo, int id);

    /// The saved state of an island, or null; none is made.
    static std::shared_ptr<IslandInfo> FindIslandInfo(const records::VisitedIslands& visited,
                                                      const models::IslandModel* island);

    /// The island itself, then every visited island that a chain of parents and children links it to.
    static std::vector<std::shared_ptr<IslandInfo>>
    GetAllConnectedScenes(IslandInfo& islandInfo, const records::VisitedIslands& visited);
    /// Has the other connected islands reset on their next visit.
    static void PrepareForResetAllConnectedScenes(IslandInfo& islandInfo,
                                                  const records::VisitedIslands& visited);
    /// Resets the other connected islands now.
    static void ResetAllConnectedScenes(IslandInfo& islandInfo, const records::VisitedIslands& visited,
                                        ServerSeconds time);
};

} // namespace tide
