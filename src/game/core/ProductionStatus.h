#pragma once

namespace tide {

/// The result of a crafting, research or upgrade operation. The names of failures serve as text keys.
enum class ProductionStatus : int {
    Completed = 0,
    Started = 1,
    NotEnoughIngredients = 2,
    RecipeIsNotAvailable = 3,
    ResearchIsNotAvailable = 4,
    ResearchIsNotCompleted = 5,
    NoResearchInProgress = 6,
    WrongConstructionRecipePair = 7,
    WorkstationDoesntHaveProductionAction = 8,
    AllSlotsAreBusy = 9,
    AllAdditionalCraftPointsAreUsed = 10,
    AllCraftPointsAreUsed = 11,
    InventoryIsFull = 12,
    LevelRequired = 13,
};

} // namespace tide
