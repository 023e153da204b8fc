#pragma once

#include "game/data/models/BexelRange.h"
#include "game/data/models/ModelRef.h"
#include "game/data/models/items/Ingredient.h"

#include <string>
#include <vector>

namespace tide::models {

/// One entry of a loot table.
struct Loot : DesignModel {
    ModelRefs<BaseCondition> conditions;
    ModelRef<ItemModel> item;
    int probability = 0; ///< A weight; negative is always, zero never.
    BexelRange count;

    void ReadFields(FieldReader& fields) override;
};

/// A loot table: fixed entries, then a number of weighted rolls.
struct ItemsLoot : DesignModel {
    std::vector<Loot> loot;
    BexelRange count;        ///< Of rolls.
    std::string name;        ///< For designers.
    int emptyLootChance = 0; ///< Percent chance of no rolls.

    void ReadFields(FieldReader& fields) override;
};

/// What a chest holds.
struct ChestWithItems : DesignModel {
    ModelRef<ItemsLoot> randomItems;
    std::vector<Ingredient> fixedItems;
    std::string displayName; ///< For designers.

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
