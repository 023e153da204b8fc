#pragma once

#include "game/data/models/ModelRef.h"
#include "game/data/models/items/Ingredient.h"
#include "game/data/models/raft/RaftEnums.h"

#include <string>
#include <vector>

namespace tide::models {

/// How an item or a construction is made.
struct RecipeModel : DesignModel {
    ModelRef<StoreCategory> category;
    ModelRef<ConstructionModel> construction; ///< The workstation, if it needs one.
    ModelRef<ItemModel> item;
    std::vector<Ingredient> ingredients;
    RecipeType type{};
    int duration = 0; ///< Seconds.
    int amount = 0;
    bool available = false;  ///< Known without research.
    std::string displayName; ///< For designers.
    int requiredLevel = 0;
    int craftPoints = 0; ///< Taken up while it is in production.

    void ReadFields(FieldReader& fields) override;
};

/// Unlocks a recipe at the research table.
struct ResearchModel : DesignModel {
    ModelRef<RecipeModel> recipe;
    bool visible = false;
    int duration = 0;          ///< Seconds.
    bool available = false;    ///< Open without a blueprint.
    std::string displayedname; ///< For designers.

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
