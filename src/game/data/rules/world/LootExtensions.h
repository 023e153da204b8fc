#pragma once

#include "engine/base/Ref.h"
#include "game/data/models/world/ItemsLoot.h"
#include "game/data/records/Inventory.h"

namespace tide {

/// Decides the conditions of the design data: quests done, levels and milestones reached.
class IConditionsChecker {
public:
    virtual ~IConditionsChecker() = default;
    [[nodiscard]] virtual bool
    AreAllConditionsComplete(const ModelRefs<models::BaseCondition>& conditions) const = 0;
};

/// Rolls loot tables. The stacks are new, and belong to no inventory.
class ItemsLootExtension {
public:
    /// Names who decides the entries' conditions. While there is nobody, they all hold.
    static void SetConditionsChecker(Ref<IConditionsChecker> checker);

    /// The fixed entries, then the weighted picks.
    static std::vector<std::shared_ptr<records::ItemInSlot>> GenerateLoot(const models::ItemsLoot& itemsLoot);
    static std::vector<models::Ingredient> GenerateIngredients(const models::ItemsLoot& itemsLoot);
    /// One weighted pick. Logs an error and gives null when no entry can drop.
    static std::shared_ptr<records::ItemInSlot> GetOneRandomItem(const models::ItemsLoot& itemsLoot);

    static int GetProbabilitiesSum(const models::ItemsLoot& itemsLoot);
    static bool AreAllConditionsComplete(const models::Loot& loot);
    static bool AreAllConditionsComplete(const ModelRefs<models::BaseCondition>& conditions);
};

/// Fills chests.
class ChestWithItemsExtension {
public:
    /// The fixed items, then a roll of the chest's table.
    static std::vector<models::Ingredient> GetGeneratedItems(const models::ChestWithItems& chest);
};

} // namespace tide
