#pragma once

#include "engine/base/Object.h"
#include "game/core/ProductionStatus.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"

#include <memory>

namespace tide {

class GameConstruction;
class GameProfile;
class GameRaft;
class InventoryController;
class ProductionController;

/// Starts, hurries and finishes the upgrade of a construction to its next grade. With no `source`, the price
/// comes from everything that the hero can spend.
class ConstructionUpgradeHelper : public Object {
public:
    ConstructionUpgradeHelper(InventoryController& inventoryController, GameRaft& gameRaft,
                              GameProfile& gameProfile, ProductionController& productionController);

    [[nodiscard]] bool IsLevelEnough(const GameConstruction& construction) const;
    [[nodiscard]] bool CanUpgrade(const GameConstruction& construction,
                                  const records::Inventory* source = nullptr) const;
    /// Pays and starts the timer. False, with nothing done, unless `CanUpgrade`.
    bool StartUpgrade(GameConstruction& construction, records::Inventory* source = nullptr);
    /// Replaces the construction, whatever its timer says, and returns what stands there now: the next grade,
    /// or the old one again if that has no room. Null when the construction has already left the raft.
    std::shared_ptr<GameConstruction> DoUpgrade(GameConstruction& construction);
    void SpeedUpForAd(GameConstruction& construction);
    ProductionStatus SpeedUpForGold(GameConstruction& construction);
    /// Whether a workstation has crafts queued, or finished and not yet taken, which keep it from an upgrade.
    [[nodiscard]] bool HoldsProducts(const GameConstruction& construction) const;

private:
    std::shared_ptr<GameConstruction> PlaceSuccessor(const GameConstruction& old);
    std::shared_ptr<records::Inventory> DetachStoredItems(const GameConstruction& construction);
    void AttachStoredItems(const GameConstruction& construction, std::shared_ptr<records::Inventory> items);

    InventoryController& _inventoryController;
    GameRaft& _gameRaft;
    GameProfile& _gameProfile;
    ProductionController& _productionController;
};

} // namespace tide
