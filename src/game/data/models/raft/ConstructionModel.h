#pragma once

#include "game/data/models/ModelRef.h"
#include "game/data/models/items/Ingredient.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/raft/RaftEnums.h"

#include <string>
#include <vector>

namespace tide::models {

/// The way from one grade of a construction to the next.
struct ConstructionUpgrade : DesignModel {
    ModelRef<ConstructionModel> next; ///< Null for the last grade.
    bool active = false;              ///< Whether it is offered at all.
    int duration = 0;                 ///< Seconds.
    std::vector<Ingredient> price;
    int levelRequired = 0;

    void ReadFields(FieldReader& fields) override;
};

/// One grade of something that is built on the raft.
struct ConstructionModel : ItemModel {
    ConstructionType type{};
    int sizeX = 0; ///< Cells, before rotation.
    int sizeY = 0;
    int mask = 0;     ///< Cells that it fills, as bits x + y * width.
    int rotation = 0; ///< Quarter turns for each turn command.
    bool canPlaceInInventory = false;
    std::string assetNameDamaged; ///< Empty if damage does not show.
    int durability = 0;
    ConstructionUpgrade upgrade;
    int level = 0;        ///< The grade; 1 heads a chain of upgrades.
    int basementMask = 0; ///< Cells on which it carries others.

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
