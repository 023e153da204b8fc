/*
 * Loads the fields shared by everything that can lie in a slot. ConstructionModel::ReadFields
 * calls this reader before its own keys, so a key added here is read for constructions too.
 */
#include "game/data/models/items/ItemModel.h"

#include "game/data/models/FieldReader.h"
#include "game/data/models/items/ItemActions.h"

namespace tide::models {

void ItemModel::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdActions", actions);
    fields.Read("itemType", itemType);
    fields.Read("assetName", assetName, NameKind::Asset);
    fields.Read("name", name);
    fields.Read("description", description);
    fields.Read("iconName", iconName, NameKind::Icon);
    fields.Read("maxStack", maxStack);
    // A mask of several slot kinds: Weapon 2 with Pocket 8 gives 10, which shares a bit with
    // either slot.
    fields.Read("slotMask", slotMask);
}

} // namespace tide::models
