#pragma once

#include "game/data/models/DictionarySource.h"
#include "game/data/models/ModelRef.h"

#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tide {

struct BackendConfig;
struct DataReport;

template <class T> using ModelList = std::vector<const T*>;
/// Keyed by the model's id. For look-ups only: its order means nothing.
template <class Key, class Mapped>
using ModelMap = std::unordered_map<const Key*, Mapped, models::ById, models::ById>;

/// The registry of design models, filled once at start-up. Until then every look-up is null or empty.
/// Lists are in the order of their dictionary unless they say otherwise.
class DataEditor {
public:
    /// Fills the registry when the backend has its dictionaries. Call it before the backend starts.
    static void Init();

    /// Fills the registry from the source. What cannot be read is logged and skipped. Models of an earlier
    /// call are freed, so the game does this once.
    static void PrepareModelsAndData(const DictionarySource& source);

    /// Everything that is wrong with the data, and the assets and texts that it names.
    [[nodiscard]] static const DataReport& GetReport();

    /// Null unless the id names a `T` or something derived from it.
    template <class T = models::DesignModel>
    [[nodiscard]] static const T* GetModelByBexelId(std::string_view id) {
        return dynamic_cast<const T*>(detail::FindModel(id));
    }

    // The selected configurations; null when the dictionary selects none.

    static const models::GameConfig* GetGameConfig();
    static const models::PlayerConfig* GetPlayerConfig();
    static const models::AnalyticsEventsRestrictions* GetAnalyticsEventsRestrictions();

    // Each dictionary's own elements, duplicates included: the item models hold no construction.

    static const ModelList<models::EnemyConfig>& GetEnemyConfigs();
    static const ModelList<models::StoreOffer>& GetStoreOffers();
    static const ModelList<models::IslandModel>& GetIslandModels();
    static const ModelList<models::HeroConfig>& GetHeroConfigs();
    static const ModelList<models::ChestWithItems>& GetChestWithItems();
    static const ModelList<models::ItemModel>& GetItemModels();
    static const ModelList<models::LocationConfig>& GetLocationConfigs();
    static const ModelList<models::RecipeModel>& GetRecipeModels();
    static const ModelList<models::ResearchModel>& GetResearchModels();
    static const ModelList<models::TutorialModel>& GetTutorialModels();
    static const ModelList<models::VendingMachine>& GetVendingMachines();
    static const ModelList<models::QuestTask>& GetQuestTasks();
    static const ModelList<models::QuestModel>& GetQuestModels();
    static const ModelList<models::QuestTaskItem>& GetQuestTaskItems();
    static const ModelList<models::QuestTaskConstruction>& GetQuestTaskConstructions();
    static const ModelList<models::ItemsLoot>& GetItemsLoots();
    static const ModelList<models::HeroStatsConfig>& GetHeroStatsConfigs();
    static const ModelList<models::DeathConfig>& GetDeathConfigs();
    static const ModelList<models::CraftSlotToAdd>& GetCraftSlotToAdds();
    static const ModelList<models::ProductionConfig>& GetProductionConfigs();
    static const ModelList<models::ConstructionModel>& GetConstructionModels();
    static const ModelList<models::TutorialStepModel>& GetTutorialStepModels();
    static const ModelList<models::StoreCategory>& GetStoreCategories();
    static const ModelList<models::StoreItem>& GetStoreItems();
    static const ModelList<models::TutorialStep>& GetTutorialSteps();
    static const ModelList<models::QuestTaskKill>& GetQuestTaskKills();
    static const ModelList<models::DialogPhrase>& GetDialogPhrases();
    static const ModelList<models::QuestTaskVisitIsland>& GetQuestTaskVisitIslands();
    static const ModelList<models::QuestTaskSceneObject>& GetQuestTaskSceneObjects();

    // Recipes

    static const std::map<RecipeType, ModelList<models::RecipeModel>>& GetRecipesByType();
    static const ModelList<models::RecipeModel>& GetRecipeByType(RecipeType type);
    static const ModelList<models::RecipeModel>& GetRaftRecipes();
    static const ModelMap<models::ConstructionModel, ModelList<models::RecipeModel>>&
    GetRecipesByConstruction();
    static const ModelList<models::RecipeModel>&
    GetRecipeForWorkstation(const models::ConstructionModel* workstation);
    static const models::RecipeModel* FindFirstRecipeForItem(const models::ItemModel* item);

    // Chains of upgrades. The parent of a grade is the level-1 model that heads its chain.

    static const ModelMap<models::ConstructionModel, const models::ConstructionModel*>&
    GetParentConstructionByConstruction();
    static const models::ConstructionModel* GetParentConstruction(const models::ConstructionModel* grade);
    static const ModelMap<models::ConstructionModel, ModelList<models::ConstructionModel>>&
    GetAllConstructionGradesByParent();
    static const ModelList<models::ConstructionModel>&
    GetAllConstructionGrades(const models::ConstructionModel* grade);

    // The shop and the craft window, by rising `order`

    static const ModelList<models::StoreCategory>& GetSortedListOfCategories();
    static ModelList<models::StoreCategory> GetSortedListOfStoreCategories();
    static ModelList<models::StoreCategory> GetSortedListOfCraftCategories();
    static const ModelMap<models::StoreCategory, ModelList<models::StoreItem>>& GetStoreItemsPerCategory();
    /// Null when the category has none.
    static const ModelList<models::StoreItem>*
    GetStoreItemsPerCategory(const models::StoreCategory* category);

    // Islands and seas

    static const ModelList<models::IslandModel>& GetSortedListOfScenarioIslands();
    static const ModelList<models::IslandModel>& GetRandomIslands();
    /// By its place in the sorted list.
    static const models::IslandModel* GetScenarioIsland(int index);
    static const models::LocationConfig* GetStartLocation();
    /// By its `order`.
    static const models::LocationConfig* GetLocationAtIndex(int index);
    static const models::LocationConfig* GetScenarioIslandLocation(const models::IslandModel* island);
};

/// The entry to the game's design data.
class Main {
public:
    /// Prepares the registry, then starts the backend that fills it.
    static void Init(BackendConfig config);
};

} // namespace tide
