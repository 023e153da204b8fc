/*
 * Holds the game's design models and answers look-ups on them by id, class, order or relation.
 * When the backend reports its dictionaries, PrepareModelsAndData builds a new ModelLibrary, drops
 * the cached lists and works out the indexes again. All of this lives in one Registry, whose lists
 * and maps hold raw pointers to the library's models, so they have to be rebuilt whenever the
 * library is replaced. Typed lists are made on first request, while the indexes are filled in one
 * go. Look-ups that find nothing return null or an empty list.
 */
#include "game/data/models/DataEditor.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "game/data/models/AnalyticsEventsRestrictions.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/ModelLibrary.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/ProductionConfig.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/store/StoreItem.h"
#include "game/data/models/store/StoreOffer.h"
#include "game/data/models/story/DialogPhrase.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/models/world/ItemsLoot.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/models/world/VendingMachine.h"
#include "platform/backend/Backend.h"

#include <algorithm>
#include <any>
#include <stdexcept>

namespace tide {

using namespace models;

namespace {

/// The look-ups that are worked out once from the lists.
struct Indexes {
    std::map<RecipeType, ModelList<RecipeModel>> recipesByType;
    // Recipes without a construction are left out here and appear only by type.
    ModelMap<ConstructionModel, ModelList<RecipeModel>> recipesByConstruction;
    // A level-1 head maps to itself; a grade that no head leads to has no entry.
    ModelMap<ConstructionModel, const ConstructionModel*> parentByConstruction;
    // Keyed by level-1 heads alone, so go through parentByConstruction first to start from a
    // higher grade.
    ModelMap<ConstructionModel, ModelList<ConstructionModel>> gradesByParent;
    ModelList<StoreCategory> sortedCategories;
    // Categories without items have no entry, and the items of a category are in rising order.
    ModelMap<StoreCategory, ModelList<StoreItem>> storeItemsPerCategory;
    ModelList<IslandModel> scenarioIslands;
    ModelList<IslandModel> randomIslands;
};

struct Registry : Object {
    ModelLibrary library;
    std::map<std::type_index, std::any> typedLists; ///< A `ModelList` of each class that has been asked for.
    Indexes indexes;

    void OnModelsReady() { DataEditor::PrepareModelsAndData(&Backend::GetDictionary); }
};

RunLocal<Registry> registry;

// Builds the list on the first request for a class and returns the cached one afterwards. Nodes of
// a std::map do not move, so a returned reference survives the adding of other classes, until
// PrepareModelsAndData clears the cache. The static_cast relies on the dictionary of T holding
// nothing but T or classes derived from it.
template <class T> const ModelList<T>& ListOf() {
    std::any& cached = registry->typedLists[typeid(T)];
    if (!cached.has_value()) {
        auto& list = cached.emplace<ModelList<T>>();
        for (const auto& model : registry->library.GetDictionary(typeid(T)).list) {
            list.push_back(static_cast<const T*>(model.get()));
        }
    }
    return std::any_cast<const ModelList<T>&>(cached);
}

template <class T> const T* SelectedOf() {
    return static_cast<const T*>(registry->library.GetDictionary(typeid(T)).selected);
}

// Takes a copy, so the cached list keeps its dictionary order. The sort is stable: models with the
// same order stay as the dictionary has them.
template <class T> ModelList<T> SortedByOrder(ModelList<T> list) {
    std::ranges::stable_sort(list, {}, &T::order);
    return list;
}

template <class T, class Test> ModelList<T> Filtered(ModelList<T> list, Test keeps) {
    std::erase_if(list, [&keeps](const T* model) { return !keeps(*model); });
    return list;
}

// The result points to the model and not into the list, so the list may be a temporary.
template <class T, class Test> const T* FirstOf(const ModelList<T>& list, Test matches) {
    const auto found = std::ranges::find_if(list, [&matches](const T* model) { return matches(*model); });
    return found != list.end() ? *found : nullptr;
}

// Unlike operator[], this adds no entry for an unknown key. The static empty value lets the result
// be a reference even on a miss; for a map to pointers it is null.
template <class Map>
const typename Map::mapped_type& ValueOrEmpty(const Map& map, typename Map::key_type key) {
    static const typename Map::mapped_type empty{};
    const auto found = map.find(key);
    return found != map.end() ? found->second : empty;
}

// A category whose type has the flags of both windows is listed in both. The filter keeps the
// sorted order.
ModelList<StoreCategory> CategoriesListedIn(ItemCategoryType window) {
    return Filtered(registry->indexes.sortedCategories,
                    [window](const StoreCategory& category) { return HasAnyFlag(category.type, window); });
}

void IndexRecipes(Indexes& indexes) {
    for (const RecipeModel* recipe : ListOf<RecipeModel>()) {
        indexes.recipesByType[recipe->type].push_back(recipe);
        if (recipe->construction) {
            indexes.recipesByConstruction[recipe->construction].push_back(recipe);
        }
    }
}

/// A grade that two chains reach belongs to the first.
void ClaimGrades(const ConstructionModel& head, Indexes& indexes) {
    // The head is its own parent, so GetAllConstructionGrades works from the first grade too. It
    // also lets the walk notice a chain that comes back to its head.
    indexes.parentByConstruction[&head] = &head;
    for (const ConstructionModel* grade = head.upgrade.next; grade; grade = grade->upgrade.next) {
        // The emplace fails when the grade already has a parent, and the walk ends there. With A
        // -> B -> A, B is claimed, then A is found taken, which stops an otherwise endless loop. A
        // grade claimed by an earlier chain ends the walk in the same way.
        if (!indexes.parentByConstruction.emplace(grade, &head).second) {
            return Log::Error("Loop in upgrades {}", grade->name.GetValue());
        }
    }
}

// Lists the grades from the given one upwards and stops at the first repeat: 1 -> 2 -> 3 -> 2
// gives 1, 2, 3. It ignores who claimed a grade, so one shared by two chains is in both lists,
// though its parent is the first head.
ModelList<ConstructionModel> ChainFrom(const ConstructionModel* grade) {
    ModelList<ConstructionModel> chain;
    for (; grade && std::ranges::count(chain, grade) == 0; grade = grade->upgrade.next) {
        chain.push_back(grade);
    }
    return chain;
}

// Chains start at level 1 alone. A higher grade that no such chain reaches gets no parent, and its
// list of grades is empty.
void IndexUpgradeChains(Indexes& indexes) {
    for (const ConstructionModel* construction : ListOf<ConstructionModel>()) {
        if (construction->level == 1) {
            ClaimGrades(*construction, indexes);
            indexes.gradesByParent.emplace(construction, ChainFrom(construction));
        }
    }
}

void IndexStore(Indexes& indexes) {
    indexes.sortedCategories = SortedByOrder(ListOf<StoreCategory>());
    // Sorting before the grouping leaves the items of every category sorted as well.
    for (const StoreItem* item : SortedByOrder(ListOf<StoreItem>())) {
        if (item->category) {
            indexes.storeItemsPerCategory[item->category].push_back(item);
        }
    }
}

// A negative order marks an island as random: -1 goes to randomIslands, while 0 and 3 go to
// scenarioIslands. Only the scenario islands are sorted afterwards; the random ones keep their
// dictionary order.
void IndexIslands(Indexes& indexes) {
    for (const IslandModel* island : ListOf<IslandModel>()) {
        (island->order < 0 ? indexes.randomIslands : indexes.scenarioIslands).push_back(island);
    }
    indexes.scenarioIslands = SortedByOrder(indexes.scenarioIslands);
}

// Findings that are not logged here can still be read through GetReport.
void LogLostData(const DataReport& report) {
    for (const DataFinding& finding : report.findings) {
        if (finding.LosesData()) {
            Log::Error("{}", finding.ToString());
        }
    }
}

} // namespace

// Tests for the registry before using it, so a look-up made too early gives null.
const DesignModel* detail::FindModel(std::string_view id) {
    return registry.Peek() ? registry->library.Find(id) : nullptr;
}

void detail::ThrowMissingModel(const std::string& id) {
    throw std::runtime_error(fmt::format("The model with the id \"{}\" is missing", id));
}

// The listener is added before the backend starts, so that dictionaries announced during its start
// are not missed.
void Main::Init(BackendConfig config) {
    DataEditor::Init();
    Backend::Init(std::move(config));
}

void DataEditor::Init() {
    Backend::OnModelsReady().AddUnique({&*registry, &Registry::OnModelsReady});
}

void DataEditor::PrepareModelsAndData(const DictionarySource& source) {
    registry->library = ModelLibrary(source);
    // The cached lists point into the library that was just replaced. They must go before the
    // indexing below, which reads them through ListOf.
    registry->typedLists.clear();
    LogLostData(GetReport());

    // Starting from empty indexes matters, since the steps below append and would otherwise add to
    // entries with pointers to freed models.
    Indexes& indexes = registry->indexes = {};
    IndexRecipes(indexes);
    IndexUpgradeChains(indexes);
    IndexStore(indexes);
    IndexIslands(indexes);
}

const DataReport& DataEditor::GetReport() {
    return registry->library.GetReport();
}

const GameConfig* DataEditor::GetGameConfig() {
    return SelectedOf<GameConfig>();
}

const PlayerConfig* DataEditor::GetPlayerConfig() {
    return SelectedOf<PlayerConfig>();
}

const AnalyticsEventsRestrictions* DataEditor::GetAnalyticsEventsRestrictions() {
    return SelectedOf<AnalyticsEventsRestrictions>();
}

// This getter and the similar ones below return the cached list itself without copying. The
// reference must not be kept across another PrepareModelsAndData.
const ModelList<EnemyConfig>& DataEditor::GetEnemyConfigs() {
    return ListOf<EnemyConfig>();
}

const ModelList<StoreOffer>& DataEditor::GetStoreOffers() {
    return ListOf<StoreOffer>();
}

const ModelList<IslandModel>& DataEditor::GetIslandModels() {
    return ListOf<IslandModel>();
}

const ModelList<HeroConfig>& DataEditor::GetHeroConfigs() {
    return ListOf<HeroConfig>();
}

const ModelList<ChestWithItems>& DataEditor::GetChestWithItems() {
    return ListOf<ChestWithItems>();
}

const ModelList<ItemModel>& DataEditor::GetItemModels() {
    return ListOf<ItemModel>();
}

const ModelList<LocationConfig>& DataEditor::GetLocationConfigs() {
    return ListOf<LocationConfig>();
}

const ModelList<RecipeModel>& DataEditor::GetRecipeModels() {
    return ListOf<RecipeModel>();
}

const ModelList<ResearchModel>& DataEditor::GetResearchModels() {
    return ListOf<ResearchModel>();
}

const ModelList<TutorialModel>& DataEditor::GetTutorialModels() {
    return ListOf<TutorialModel>();
}

const ModelList<VendingMachine>& DataEditor::GetVendingMachines() {
    return ListOf<VendingMachine>();
}

const ModelList<QuestTask>& DataEditor::GetQuestTasks() {
    return ListOf<QuestTask>();
}

const ModelList<QuestModel>& DataEditor::GetQuestModels() {
    return ListOf<QuestModel>();
}

const ModelList<QuestTaskItem>& DataEditor::GetQuestTaskItems() {
    return ListOf<QuestTaskItem>();
}

const ModelList<QuestTaskConstruction>& DataEditor::GetQuestTaskConstructions() {
    return ListOf<QuestTaskConstruction>();
}

const ModelList<ItemsLoot>& DataEditor::GetItemsLoots() {
    return ListOf<ItemsLoot>();
}

const ModelList<HeroStatsConfig>& DataEditor::GetHeroStatsConfigs() {
    return ListOf<HeroStatsConfig>();
}

const ModelList<DeathConfig>& DataEditor::GetDeathConfigs() {
    return ListOf<DeathConfig>();
}

const ModelList<CraftSlotToAdd>& DataEditor::GetCraftSlotToAdds() {
    return ListOf<CraftSlotToAdd>();
}

const ModelList<ProductionConfig>& DataEditor::GetProductionConfigs() {
    return ListOf<ProductionConfig>();
}

const ModelList<ConstructionModel>& DataEditor::GetConstructionModels() {
    return ListOf<ConstructionModel>();
}

const ModelList<TutorialStepModel>& DataEditor::GetTutorialStepModels() {
    return ListOf<TutorialStepModel>();
}

const ModelList<StoreCategory>& DataEditor::GetStoreCategories() {
    return ListOf<StoreCategory>();
}

const ModelList<StoreItem>& DataEditor::GetStoreItems() {
    return ListOf<StoreItem>();
}

const ModelList<TutorialStep>& DataEditor::GetTutorialSteps() {
    return ListOf<TutorialStep>();
}

const ModelList<QuestTaskKill>& DataEditor::GetQuestTaskKills() {
    return ListOf<QuestTaskKill>();
}

const ModelList<DialogPhrase>& DataEditor::GetDialogPhrases() {
    return ListOf<DialogPhrase>();
}

const ModelList<QuestTaskVisitIsland>& DataEditor::GetQuestTaskVisitIslands() {
    return ListOf<QuestTaskVisitIsland>();
}

const ModelList<QuestTaskSceneObject>& DataEditor::GetQuestTaskSceneObjects() {
    return ListOf<QuestTaskSceneObject>();
}

const std::map<RecipeType, ModelList<RecipeModel>>& DataEditor::GetRecipesByType() {
    return registry->indexes.recipesByType;
}

// A type without recipes gives an empty list.
const ModelList<RecipeModel>& DataEditor::GetRecipeByType(RecipeType type) {
    return ValueOrEmpty(GetRecipesByType(), type);
}

const ModelList<RecipeModel>& DataEditor::GetRaftRecipes() {
    return GetRecipeByType(RecipeType::Raft);
}

const ModelMap<ConstructionModel, ModelList<RecipeModel>>& DataEditor::GetRecipesByConstruction() {
    return registry->indexes.recipesByConstruction;
}

const ModelList<RecipeModel>& DataEditor::GetRecipeForWorkstation(const ConstructionModel* workstation) {
    return ValueOrEmpty(GetRecipesByConstruction(), workstation);
}

// Takes the first match in dictionary order. The test for null keeps a null item from matching a
// recipe that names none.
const RecipeModel* DataEditor::FindFirstRecipeForItem(const ItemModel* item) {
    return FirstOf(GetRecipeModels(),
                   [item](const RecipeModel& recipe) { return item && recipe.item == item; });
}

const ModelMap<ConstructionModel, const ConstructionModel*>&
DataEditor::GetParentConstructionByConstruction() {
    return registry->indexes.parentByConstruction;
}

// Gives the level-1 head for any claimed grade, the head itself included, and null for the rest.
const ConstructionModel* DataEditor::GetParentConstruction(const ConstructionModel* grade) {
    return ValueOrEmpty(GetParentConstructionByConstruction(), grade);
}

const ModelMap<ConstructionModel, ModelList<ConstructionModel>>&
DataEditor::GetAllConstructionGradesByParent() {
    return registry->indexes.gradesByParent;
}

// Works from any grade of a chain: grade 3 leads to its head, whose list holds grades 1, 2, 3 and
// on. A grade without a parent looks up a null key, which has no entry, and so gives the empty
// list.
const ModelList<ConstructionModel>& DataEditor::GetAllConstructionGrades(const ConstructionModel* grade) {
    return ValueOrEmpty(GetAllConstructionGradesByParent(), GetParentConstruction(grade));
}

const ModelList<StoreCategory>& DataEditor::GetSortedListOfCategories() {
    return registry->indexes.sortedCategories;
}

ModelList<StoreCategory> DataEditor::GetSortedListOfStoreCategories() {
    return CategoriesListedIn(ItemCategoryType::Store);
}

ModelList<StoreCategory> DataEditor::GetSortedListOfCraftCategories() {
    return CategoriesListedIn(ItemCategoryType::Craft);
}

const ModelMap<StoreCategory, ModelList<StoreItem>>& DataEditor::GetStoreItemsPerCategory() {
    return registry->indexes.storeItemsPerCategory;
}

// The pointer leads into the index, so it is valid until the registry is filled again.
const ModelList<StoreItem>* DataEditor::GetStoreItemsPerCategory(const StoreCategory* category) {
    const ModelList<StoreItem>& items = ValueOrEmpty(GetStoreItemsPerCategory(), category);
    return items.empty() ? nullptr : &items;
}

const ModelList<IslandModel>& DataEditor::GetSortedListOfScenarioIslands() {
    return registry->indexes.scenarioIslands;
}

const ModelList<IslandModel>& DataEditor::GetRandomIslands() {
    return registry->indexes.randomIslands;
}

// Counts places and not orders: with islands of order 5, 10 and 20, index 1 gives the one of order
// 10. An index outside the list gives null.
const IslandModel* DataEditor::GetScenarioIsland(int index) {
    const ModelList<IslandModel>& islands = GetSortedListOfScenarioIslands();
    return index >= 0 && index < std::ssize(islands) ? islands[index] : nullptr;
}

// Takes the lowest order that is not negative: from -1, 2 and 1 it picks 1. Null when all are
// negative.
const LocationConfig* DataEditor::GetStartLocation() {
    return FirstOf(SortedByOrder(GetLocationConfigs()),
                   [](const LocationConfig& location) { return location.order >= 0; });
}

// Compares with the order itself, so a gap in the numbering gives null. If several share it, the
// first in the dictionary wins.
const LocationConfig* DataEditor::GetLocationAtIndex(int index) {
    return FirstOf(GetLocationConfigs(),
                   [index](const LocationConfig& location) { return location.order == index; });
}

// Finds the first sea that lists the island. Islands are compared by id, so another object with
// the same id matches; a null island matches none.
const LocationConfig* DataEditor::GetScenarioIslandLocation(const IslandModel* island) {
    const auto isTheIsland = [island](const IslandModel* listed) { return island && *listed == *island; };
    return FirstOf(GetLocationConfigs(), [&isTheIsland](const LocationConfig& location) {
        return std::ranges::any_of(location.scenarioIslands, isTheIsland);
    });
}

} // namespace tide
