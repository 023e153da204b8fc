#pragma once

#include "content/islands/kit/Island.h"
#include "game/world/containers/ChestSceneObject.h"
#include "game/world/containers/CollectorSceneObject.h"
#include "game/world/containers/DroppedLootObject.h"
#include "game/world/containers/VendingMachineSceneObject.h"

namespace tide {

// Every `name` is the object's system name, and every id that of a design model.

enum class ChestLook { Crate, Chest, Strongbox };

struct ChestOptions {
    std::string lootId = "2017";
    ChestLook look = ChestLook::Chest;
    std::string keyId{}; ///< The item that breaking in uses up.
    bool canDoubleForAd = false;
};

ChestSceneObject& AddChest(Island& island, const std::string& name, Spot spot,
                           const ChestOptions& options = {});
/// A bundle that is picked up by walking into it.
DroppedLootObject& AddGroundLoot(Island& island, const std::string& name, Spot spot,
                                 const std::string& lootId);
/// An idol that asks for a roll of the loot table, and stays `Collected` for good once it has had it.
CollectorSceneObject& AddCollector(Island& island, const std::string& name, Spot spot,
                                   const std::string& demandsId);
VendingMachineSceneObject& AddVendingMachine(Island& island, const std::string& name, Spot spot,
                                             const std::string& machineId);

} // namespace tide
