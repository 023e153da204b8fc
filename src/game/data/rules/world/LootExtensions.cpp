/*
 * Rolls loot tables into new stacks and fills chests from them. The sign of an entry's probability
 * decides its part: below 0 it is a fixed drop, above 0 a weight in the random picks, and at 0 it
 * doesn't drop. Entries whose conditions fail are left out of both.
 */
#include "game/data/rules/world/LootExtensions.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/RunLocal.h"
#include "game/data/rules/Arithmetic.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"

namespace tide {

using Stack = std::shared_ptr<records::ItemInSlot>;

namespace {

constexpr int PERCENT = 100;

RunLocal<Ref<IConditionsChecker>> conditionsChecker;

Stack Drop(const models::Loot& entry) {
    return ItemInSlotExtension::Create(entry.item, entry.count.GetRandom());
}

/// 0 for an entry that takes no part in the picks.
int GetWeight(const models::Loot& entry) {
    return entry.probability > 0 && ItemsLootExtension::AreAllConditionsComplete(entry) ? entry.probability
                                                                                        : 0;
}

std::vector<Stack> DropFixedEntries(const models::ItemsLoot& itemsLoot) {
    std::vector<Stack> stacks;
    for (const models::Loot& entry : itemsLoot.loot) {
        if (entry.probability < 0 && ItemsLootExtension::AreAllConditionsComplete(entry)) {
            stacks.push_back(Drop(entry));
        }
    }
    return stacks;
}

} // namespace

void ItemsLootExtension::SetConditionsChecker(Ref<IConditionsChecker> checker) {
    *conditionsChecker = checker;
}

std::vector<Stack> ItemsLootExtension::GenerateLoot(const models::ItemsLoot& itemsLoot) {
    // Rolled before the chance of empty loot, which therefore cancels the random picks but not the
    // fixed entries.
    std::vector<Stack> stacks = DropFixedEntries(itemsLoot);
    if (Random::Range(0, PERCENT) < itemsLoot.emptyLootChance) {
        return stacks;
    }
    // Each pick draws from the whole table again, so one entry can drop several times, as separate
    // stacks.
    for (int picks = itemsLoot.count.GetRandom(); picks > 0; --picks) {
        // A failed pick is left out, since GenerateIngredients reads each stack without a null
        // check.
        if (Stack picked = GetOneRandomItem(itemsLoot)) {
            stacks.push_back(std::move(picked));
        }
    }
    return stacks;
}

std::vector<models::Ingredient> ItemsLootExtension::GenerateIngredients(const models::ItemsLoot& itemsLoot) {
    std::vector<models::Ingredient> ingredients;
    for (const Stack& stack : GenerateLoot(itemsLoot)) {
        ingredients.emplace_back(stack->GetItem(), stack->GetCount());
    }
    return ingredients;
}

Stack ItemsLootExtension::GetOneRandomItem(const models::ItemsLoot& itemsLoot) {
    // With weights 3, 0 and 5, a draw of 4 becomes 1, stays 1, then falls to -4 and picks the
    // third entry. The sum and this walk must use the same GetWeight, or the draw could run past
    // the last entry. If all weights are 0, nothing brings it below 0.
    int draw = Random::Range(0, GetProbabilitiesSum(itemsLoot));
    for (const models::Loot& entry : itemsLoot.loot) {
        draw -= GetWeight(entry);
        if (draw < 0) {
            return Drop(entry);
        }
    }
    Log::Error("Something went wrong... Item wasn't found: {}", itemsLoot.bexelId);
    return nullptr;
}

int ItemsLootExtension::GetProbabilitiesSum(const models::ItemsLoot& itemsLoot) {
    int sum = 0;
    for (const models::Loot& entry : itemsLoot.loot) {
        sum = SaturatedSum(sum, GetWeight(entry));
    }
    return sum;
}

bool ItemsLootExtension::AreAllConditionsComplete(const models::Loot& loot) {
    return AreAllConditionsComplete(loot.conditions);
}

bool ItemsLootExtension::AreAllConditionsComplete(const ModelRefs<models::BaseCondition>& conditions) {
    const IConditionsChecker* checker = conditionsChecker->Get();
    return !checker || checker->AreAllConditionsComplete(conditions);
}

std::vector<models::Ingredient>
ChestWithItemsExtension::GetGeneratedItems(const models::ChestWithItems& chest) {
    // A copy, so the random items are not added to the chest's own data.
    std::vector<models::Ingredient> items = chest.fixedItems;
    if (chest.randomItems) {
        std::ranges::move(ItemsLootExtension::GenerateIngredients(*chest.randomItems),
                          std::back_inserter(items));
    }
    return items;
}

} // namespace tide
