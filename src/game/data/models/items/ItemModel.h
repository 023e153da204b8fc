#pragma once

#include "game/data/models/LocalizedText.h"
#include "game/data/models/ModelRef.h"
#include "game/data/models/items/ItemEnums.h"

#include <string>

namespace tide::models {

/// Anything that can lie in a slot. What it can do comes from its actions.
struct ItemModel : DesignModel {
    ModelRefs<ItemAction> actions;
    ItemModelType itemType{};
    std::string assetName; ///< Its template, and its name in analytics.
    LocalizedText name;
    LocalizedText description;
    std::string iconName;
    int maxStack = 0; ///< For an item that wears out, its full durability.
    SlotType slotMask{};

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
