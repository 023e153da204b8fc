/*
 * Makes an item-and-count pair, either directly in code or from design data, where the item is
 * read as a model reference under bexelIdItem.
 */
#include "game/data/models/items/Ingredient.h"

#include "game/data/models/FieldReader.h"

namespace tide::models {

Ingredient::Ingredient(const ItemModel* itemModel, int itemCount) : item(itemModel), count(itemCount) {}

void Ingredient::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdItem", item);
    fields.Read("count", count);
}

} // namespace tide::models
