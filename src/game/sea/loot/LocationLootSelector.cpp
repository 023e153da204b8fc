/*
 * Goes through a location's loot entries in their listed order and stops at the first whose
 * conditions are all complete, so the order sets the priority.
 */
#include "game/sea/loot/LocationLootSelector.h"

#include "game/data/models/world/LocationConfig.h"
#include "game/data/rules/world/LootExtensions.h"

namespace tide {

const models::LocationLoot* LocationLootSelector::SelectLoot(const models::LocationConfig& location) {
    for (const models::LocationLoot* entry : location.lootInfo) {
        if (ItemsLootExtension::AreAllConditionsComplete(entry->conditions)) {
            return entry;
        }
    }
    return nullptr;
}

} // namespace tide
