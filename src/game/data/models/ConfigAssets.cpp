/*
 * Turns the id held by a config asset into a design model, by asking DataEditor for it with the
 * class that the asset stands for. The assets keep no pointer to the model, so a changed id takes
 * effect on the next call. The model headers are included here because the look-up casts
 * dynamically, which needs complete types.
 */
#include "game/data/models/ConfigAssets.h"

#include "game/data/models/DataEditor.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/raft/ProductionConfig.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/models/world/ItemsLoot.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/models/world/VendingMachine.h"

namespace tide::assets {

const models::ItemModel* BexelItemConfig::GetItemModel() const {
    return DataEditor::GetModelByBexelId<models::ItemModel>(bexelId);
}

const models::CraftSlotToAdd* BexelCraftPointConfig::GetModel() const {
    return DataEditor::GetModelByBexelId<models::CraftSlotToAdd>(bexelId);
}

const models::ChestWithItems* ChestWithItemConfig::GetChestModel() const {
    return DataEditor::GetModelByBexelId<models::ChestWithItems>(bexelId);
}

const models::EnemyConfig* EnemyConfig::GetEnemyConfig() const {
    // The models:: prefix matters, since plain EnemyConfig here means the asset class itself.
    return DataEditor::GetModelByBexelId<models::EnemyConfig>(bexelId);
}

const models::IslandModel* IslandConfig::GetIsland() const {
    return DataEditor::GetModelByBexelId<models::IslandModel>(bexelId);
}

const models::LocationConfig* LocationConfig::GetLocation() const {
    // As with enemies, the unqualified name would be the asset and not the model.
    return DataEditor::GetModelByBexelId<models::LocationConfig>(bexelId);
}

const models::ItemsLoot* ResourcesLootConfig::GetLoot() const {
    return DataEditor::GetModelByBexelId<models::ItemsLoot>(bexelId);
}

const models::VendingMachine* VendingConfig::GetVendingMachine() const {
    return DataEditor::GetModelByBexelId<models::VendingMachine>(bexelId);
}

} // namespace tide::assets
