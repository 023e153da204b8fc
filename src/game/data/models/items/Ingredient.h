#pragma once

#include "game/data/models/ModelRef.h"
#include "game/data/models/items/ItemModel.h"

namespace tide::models {

/// An item and a count: a line of a price, a recipe or a reward.
struct Ingredient : DesignModel {
    Ingredient() = default;
    Ingredient(const ItemModel* itemModel, int itemCount);

    ModelRef<ItemModel> item;
    int count = 0;

    /// For prices made in code; a model's own ingredients are const.
    void SetCount(int newCount) { count = newCount; }

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
