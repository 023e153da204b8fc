#pragma once

#include "game/data/records/Production.h"
#include "game/data/records/Raft.h"

namespace tide {

class GameConstruction;

/// Finds the production records of constructions, and keeps track of recipes and researches.
class ProductionExtension {
    using Production = records::Production;

public:
    // A construction's record, made if it is missing and brought to the size that its model asks for. Null
    // when the construction is destroyed or is not of that kind.

    static std::shared_ptr<records::Workstation> GetWorkstation(Production& production,
                                                                const GameConstruction& construction);
    static std::shared_ptr<records::RainCatcher> GetRainCatcher(Production& production,
                                                                const GameConstruction& construction);
    static std::shared_ptr<records::ExternalStorage> GetExternalStorage(Production& production,
                                                                        const GameConstruction& construction);
    static std::shared_ptr<records::ExternalStorage>
    GetExternalStorage(Production& production, const records::Construction& construction);
    static std::shared_ptr<records::ConstructionHarpoon>
    GetConstructionHarpoon(Production& production, const GameConstruction& construction);
    /// Its workstation, else its rain catcher, else its storage.
    static std::shared_ptr<records::ConstructionFeature>
    GetConstructionFeature(Production& production, const GameConstruction& construction);

    // The record with the construction's id, or a new one.

    static std::shared_ptr<records::Workstation> GetOrAddWorkstation(Production& production,
                                                                     const GameConstruction& construction);
    static std::shared_ptr<records::RainCatcher> GetOrAddRainCatcher(Production& production,
                                                                     const GameConstruction& construction);
    static std::shared_ptr<records::ExternalStorage> GetOrAddExternalStorage(Production& production,
                                                                             std::uint32_t constructionId);
    static std::shared_ptr<records::ConstructionHarpoon>
    GetOrAddConstructionHarpoon(Production& production, std::uint32_t constructionId);

    /// Removes what `GetConstructionFeature` finds, so a harpoon's and a destroyed construction's records
    /// stay.
    static bool RemoveConstructionFeatures(Production& production, const GameConstruction& construction);

    static bool IsRecipeAvailable(const Production& production, const models::RecipeModel* recipe);
    static void AddNewRecipe(Production& production, const models::RecipeModel* recipe);
    static bool IsResearchAvailable(const Production& production, const models::ResearchModel* research);
    /// False when the research is already available or its recipe is learned.
    static bool AddNewResearch(Production& production, const models::ResearchModel* research);
    static void MoveResearchToRecipes(Production& production, const models::ResearchModel* research);

    static bool StartProductionOnWorkstation(Production& production, const models::RecipeModel* recipe,
                                             const GameConstruction& construction);
    /// Of the workstations that are working now.
    static int GetUsedCraftPoints(const Production& production);
    static int GetTotalCraftPoints(Production& production);
};

} // namespace tide
