/*
 * Links constructions to their production records by id, and keeps the learned recipes and found
 * researches. A lookup checks the construction's model for the matching action, finds or adds the
 * record, then fits it to the model's slot count where it has one, so reading a construction can
 * change the saved data. Researches move one way: AddNewResearch lists one, MoveResearchToRecipes
 * turns it into a recipe, and the availability checks stop either from being listed twice.
 */
#include "game/data/rules/production/ProductionExtension.h"

#include "game/core/events/ProductionEvents.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/rules/Arithmetic.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/data/rules/production/CraftPointsExtension.h"
#include "game/data/rules/production/FeatureExtensions.h"
#include "game/data/rules/production/ResearchesExtension.h"
#include "game/data/rules/production/WorkstationExtension.h"
#include "game/raft/GameConstruction.h"
#include "platform/backend/Backend.h"

namespace tide {

using namespace records;

namespace {

template <class Feature>
std::shared_ptr<Feature> GetOrAdd(RecordList<Feature>& features, std::uint32_t id,
                                  std::shared_ptr<Feature> (*create)(std::uint32_t)) {
    // The first record with the id is used. A new one goes into the list before it is returned, so
    // the next call with that id finds it.
    auto feature =
        features.Find([id](const Feature& candidate) { return candidate.GetConstructionId() == id; });
    if (!feature) {
        feature = create(id);
        features.Add(feature);
    }
    return feature;
}

/// Null once the construction is destroyed, and so without any action.
const models::ConstructionModel* GetStandingModel(const GameConstruction& construction) {
    return construction.IsDestroyed() ? nullptr : construction.GetModel();
}

// Shared by both overloads of GetExternalStorage, which differ in how they tell that a
// construction is destroyed.
std::shared_ptr<ExternalStorage> GetStorage(Production& production, std::uint32_t id,
                                            const models::ConstructionModel* model) {
    const auto* bag = ItemModelExtension::GetBagAction(model);
    if (!bag) {
        return nullptr;
    }
    auto storage = ProductionExtension::GetOrAddExternalStorage(production, id);
    // Done at every lookup, not just at creation, because an existing record may have been sized
    // for another slot count.
    ExternalStorageExtension::ValidateInventorySlots(*storage, bag->slotsCount);
    return storage;
}

} // namespace

std::shared_ptr<Workstation> ProductionExtension::GetWorkstation(Production& production,
                                                                 const GameConstruction& construction) {
    const auto* action = ItemModelExtension::GetProductionAction(GetStandingModel(construction));
    if (!action) {
        return nullptr;
    }
    auto workstation = GetOrAddWorkstation(production, construction);
    // A model that asks for another number of slots takes effect at the next lookup, with no
    // separate step on upgrade.
    WorkstationExtension::ValidateWorkstationSlots(*workstation, action->slotsCount);
    return workstation;
}

std::shared_ptr<RainCatcher> ProductionExtension::GetRainCatcher(Production& production,
                                                                 const GameConstruction& construction) {
    const auto* action = ItemModelExtension::GetRainCatcherAction(GetStandingModel(construction));
    if (!action) {
        return nullptr;
    }
    auto rainCatcher = GetOrAddRainCatcher(production, construction);
    RainCatcherExtension::ValidateRainCatcherSlots(*rainCatcher, action->slotsCount);
    return rainCatcher;
}

std::shared_ptr<ExternalStorage>
ProductionExtension::GetExternalStorage(Production& production, const GameConstruction& construction) {
    return GetStorage(production, construction.GetId(), GetStandingModel(construction));
}

std::shared_ptr<ExternalStorage> ProductionExtension::GetExternalStorage(Production& production,
                                                                         const Construction& construction) {
    // For the saved construction, a durability of zero or less means destroyed.
    if (construction.GetDurability() <= 0) {
        return nullptr;
    }
    return GetStorage(production, construction.GetId(), construction.GetModel());
}

std::shared_ptr<ConstructionHarpoon>
ProductionExtension::GetConstructionHarpoon(Production& production, const GameConstruction& construction) {
    // A harpoon still afloat or on the builder's cursor has no id of its own yet, and keeps no upgrades.
    if (construction.GetId() == 0 || !ItemModelExtension::GetHarpoonAction(GetStandingModel(construction))) {
        return nullptr;
    }
    // There is no size to fit here, unlike in the other lookups: upgrades are added one by one as
    // they are bought.
    return GetOrAddConstructionHarpoon(production, construction.GetId());
}

std::shared_ptr<ConstructionFeature>
ProductionExtension::GetConstructionFeature(Production& production, const GameConstruction& construction) {
    // The order matters for a model with several actions: the first match wins, and no record is
    // made for the later kinds.
    if (auto workstation = GetWorkstation(production, construction)) {
        return workstation;
    }
    if (auto rainCatcher = GetRainCatcher(production, construction)) {
        return rainCatcher;
    }
    return GetExternalStorage(production, construction);
}

std::shared_ptr<Workstation> ProductionExtension::GetOrAddWorkstation(Production& production,
                                                                      const GameConstruction& construction) {
    // The construction's kind and state are not checked here, so a caller who skips GetWorkstation
    // can add a record for anything that has an id.
    return GetOrAdd(production.GetWorkstations(), construction.GetId(), WorkstationExtension::Create);
}

std::shared_ptr<RainCatcher> ProductionExtension::GetOrAddRainCatcher(Production& production,
                                                                      const GameConstruction& construction) {
    return GetOrAdd(production.GetRainCatchers(), construction.GetId(), RainCatcherExtension::Create);
}

std::shared_ptr<ExternalStorage> ProductionExtension::GetOrAddExternalStorage(Production& production,
                                                                              std::uint32_t constructionId) {
    return GetOrAdd(production.GetExternalStorage(), constructionId, ExternalStorageExtension::Create);
}

std::shared_ptr<ConstructionHarpoon>
ProductionExtension::GetOrAddConstructionHarpoon(Production& production, std::uint32_t constructionId) {
    return GetOrAdd(production.GetHarpoons(), constructionId, ConstructionHarpoonExtension::Create);
}

// Nothing held in the record is handed back, so a caller who wants the contents must take them out
// first.
bool ProductionExtension::RemoveConstructionFeatures(Production& production,
                                                     const GameConstruction& construction) {
    // Follows the order of GetConstructionFeature, but needs the kind to pick the list to remove
    // from. The lookup may add a missing record, which is then removed again.
    if (auto workstation = GetWorkstation(production, construction)) {
        return production.GetWorkstations().Remove(workstation);
    }
    if (auto rainCatcher = GetRainCatcher(production, construction)) {
        return production.GetRainCatchers().Remove(rainCatcher);
    }
    const auto storage = GetExternalStorage(production, construction);
    return storage && production.GetExternalStorage().Remove(storage);
}

bool ProductionExtension::IsRecipeAvailable(const Production& production, const models::RecipeModel* recipe) {
    // Models are compared by address, so both sides must point to the same model object.
    return recipe && production.GetRecipes().Any(
                         [recipe](const Recipe& learned) { return learned.GetModel() == recipe; });
}

void ProductionExtension::AddNewRecipe(Production& production, const models::RecipeModel* recipe) {
    // Keeps a recipe from being listed twice, and a repeated call leaves the first update time as
    // it was.
    if (!recipe || IsRecipeAvailable(production, recipe)) {
        return;
    }
    auto learned = Recipe::Instantiate();
    learned->SetModel(recipe);
    learned->SetUpdateTime(Backend::GetServerTime());
    production.GetRecipes().Add(learned);
}

bool ProductionExtension::IsResearchAvailable(const Production& production,
                                              const models::ResearchModel* research) {
    if (!research) {
        return false;
    }
    // A research marked available needs no entry in the list; it stays open until its recipe is
    // learned.
    if (research->available) {
        return !IsRecipeAvailable(production, research->recipe);
    }
    return production.GetResearches().GetAvailable().Any(
        [research](const Research& found) { return found.GetModel() == research; });
}

bool ProductionExtension::AddNewResearch(Production& production, const models::ResearchModel* research) {
    // The recipe is checked apart because a marked research with a learned recipe counts as not
    // available, and would otherwise be added to the list.
    if (!research || IsResearchAvailable(production, research) ||
        IsRecipeAvailable(production, research->recipe)) {
        return false;
    }
    auto found = Research::Instantiate();
    found->SetModel(research);
    // For a listed research this field holds the time it was found, not the end of a timer.
    found->SetCompleteTime(Backend::GetServerTime());
    production.GetResearches().GetAvailable().Add(found);
    return true;
}

void ProductionExtension::MoveResearchToRecipes(Production& production,
                                                const models::ResearchModel* research) {
    if (!research) {
        return;
    }
    // The recipe is added and the entry removed before the event, so listeners see both changes.
    // The event is also raised when the recipe was known before.
    AddNewRecipe(production, research->recipe);
    ResearchesExtension::RemoveAvailableResearch(production.GetResearches(), research);
    if (research->recipe) {
        GlobalEvents::Production().NewRecipeReceived.Invoke(research->recipe);
    }
}

bool ProductionExtension::StartProductionOnWorkstation(Production& production,
                                                       const models::RecipeModel* recipe,
                                                       const GameConstruction& construction) {
    const auto workstation = GetWorkstation(production, construction);
    // False for a construction without a workstation; otherwise the workstation decides whether
    // the recipe is taken.
    return workstation && WorkstationExtension::AddProductionProcess(*workstation, recipe);
}

int ProductionExtension::GetUsedCraftPoints(const Production& production) {
    int used = 0;
    for (const auto& workstation : production.GetWorkstations()) {
        // Idle workstations are left out: two working ones that use 2 and 1 points and an idle one
        // give 3.
        if (WorkstationExtension::IsAnySlotWorking(*workstation)) {
            used = SaturatedSum(used, WorkstationExtension::GetUsedCraftPoints(*workstation));
        }
    }
    return used;
}

int ProductionExtension::GetTotalCraftPoints(Production& production) {
    // Takes a production that can be changed, since counting first resizes the list of extra
    // points.
    return CraftPointsExtension::GetTotalCraftPoints(production.GetCraftPoints());
}

} // namespace tide
