#pragma once

#include "engine/base/Event.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"

namespace tide {

class GameConstruction;

/// News of crafting, workstations and research.
struct ProductionEvents {
    Event<const models::RecipeModel*> NewRecipeReceived;
    Event<const models::RecipeModel*> ItemCraftStarted;
    /// Crafted at once, or claimed from a workstation.
    Event<const models::RecipeModel*, int /*count*/> NewItemCrafted;
    Event<const models::RecipeModel*, std::shared_ptr<GameConstruction>> NewConstructionWasCreatedFromRecipe;

    Event<std::shared_ptr<records::WorkstationSlot>> ProductionProcessAdded;
    Event<std::shared_ptr<records::WorkstationSlot>> ProductionStarted;
    Event<std::shared_ptr<records::WorkstationSlot>> ReadyToClaim;
};

namespace GlobalEvents {
ProductionEvents& Production();
}

} // namespace tide
