/*
 * Loads recipes and the research that unlocks them. The link runs one way: a research refers to
 * its recipe, and the recipe holds no reference back.
 */
#include "game/data/models/raft/RecipeModel.h"

#include "game/data/models/FieldReader.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/store/StoreItem.h"

namespace tide::models {

void RecipeModel::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdCategory", category);
    // This is the workstation where the recipe is made, not its product.
    fields.Read("bexelIdConstruction", construction);
    fields.Read("bexelIdItem", item);
    fields.Read("ingredients", ingredients);
    fields.Read("type", type);
    fields.Read("duration", duration);
    fields.Read("amount", amount);
    fields.Read("available", available);
    fields.Read("displayName", displayName);
    fields.Read("requiredLevel", requiredLevel);
    fields.Read("craftPoints", craftPoints);
}

void ResearchModel::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdRecipe", recipe);
    fields.Read("visible", visible);
    fields.Read("duration", duration);
    // Here the flag means open without a blueprint, while the same key in a recipe means known
    // without research.
    fields.Read("available", available);
    // Written with a small n, unlike displayName in RecipeModel, so the two keys are not
    // interchangeable.
    fields.Read("displayedname", displayedname);
}

} // namespace tide::models
