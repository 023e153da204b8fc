/*
 * Fills the loot models from design data, pairing each key with the member it sets. A chest refers
 * to a loot table, and the table holds its entries, which point to items and conditions.
 */
#include "game/data/models/world/ItemsLoot.h"

#include "game/data/models/FieldReader.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/story/Conditions.h"

namespace tide::models {

void Loot::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdConditions", conditions);
    fields.Read("bexelIdItem", item);
    fields.Read("probability", probability);
    fields.Read("count", count);
}

void ItemsLoot::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("loot", loot);
    fields.Read("count", count);
    fields.Read("name", name);
    fields.Read("emptyLootChance", emptyLootChance);
}

void ChestWithItems::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    // The key differs from the member's name; only the key has to match the data.
    fields.Read("bexelIdRandomItems", randomItems);
    fields.Read("fixedItems", fixedItems);
    fields.Read("displayName", displayName);
}

} // namespace tide::models
