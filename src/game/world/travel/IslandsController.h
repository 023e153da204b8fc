#pragma once

#include "game/core/IslandStatus.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/Islands.h"

#include <string>

namespace tide {

class GameProfile;
class InventoryController;

/// Carries the hero between the raft and the islands, and keeps the saved record of each island.
class IslandsController final : public Object {
public:
    using Island = const models::IslandModel*;
    using SharedInfo = std::shared_ptr<records::IslandInfo>;

    IslandsController(GameProfile& profile, InventoryController& inventoryController);

    // Travel

    /// A free visit needs no required items, but still needs the energy.
    [[nodiscard]] IslandStatus CanVisitIsland(Island island, bool isFree) const;
    /// Checks, takes as much of the price as the hero holds, and launches.
    IslandStatus VisitIsland(Island island, bool isFree);
    /// Without check or payment. An empty name means the island's usual spawn point.
    void LaunchIsland(Island island, std::string spawnPointName = {});
    /// Leaves this island for the one with that scene, if there is one.
    void LaunchIsland(const std::string& islandName, std::string spawnPointName);
    void ReturnToRaft();
    /// Loads the scene behind the splash screen.
    void ChangeScene(std::string sceneName);
    /// From the start of a change of scene until the new scene is loaded.
    [[nodiscard]] bool IsChangingScene() const;

    [[nodiscard]] bool IsOnIsland() const { return GetCurrentIsland() != nullptr; }
    /// Null on the raft.
    [[nodiscard]] Island GetCurrentIsland() const;
    [[nodiscard]] const std::string& GetSpawnPointName() const { return _spawnPointName; }
    [[nodiscard]] bool DoesCurrentLocationHasIsland(Island island) const;
    /// Whether the hero would leave something important behind.
    [[nodiscard]] bool IsAnyObjectInImportantState() const;

    // Saved records

    /// Null on the raft.
    SharedInfo GetCurrentIslandInfo();
    /// Null for an island that has none.
    [[nodiscard]] SharedInfo GetIslandInfo(Island island) const;
    SharedInfo GetOrCreateIslandInfo(Island island);
    [[nodiscard]] records::RecordList<records::IslandInfo>& GetScenarioIslands() const;
    /// Random islands do not count.
    [[nodiscard]] bool IsAnyIslandWasVisited() const { return !GetScenarioIslands().IsEmpty(); }
    /// Restarts the reset clock of the island being left, if this visit has reset it.
    void SetUpdateTime();
    /// Withdraws its offer.
    void RemoveRandomIsland(Island island);
    void RemoveIslandInfo(const SharedInfo& islandInfo);

private:
    [[nodiscard]] IslandStatus CanPay(const models::IslandModel& island, bool isFree) const;
    void OnSceneLoaded();
    void LoadNextScene();

    records::Location& _location;
    records::VisitedIslands& _visitedIslands;
    InventoryController& _inventoryController;
    std::string _nextSceneToLoad; ///< Empty unless a change of scene is under way.
    std::string _spawnPointName;
};

} // namespace tide
