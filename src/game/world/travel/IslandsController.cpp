/*
 * Carries the player between raft and islands and keeps the records of visited islands.
 * VisitIsland checks the conditions, takes the price and launches; LaunchIsland and ReturnToRaft
 * update the current island, announce the trip and ask for a scene. The scene change runs in
 * steps: the splash is loaded on top, windows are closed and pooled objects returned, and after a
 * short pause the target scene is loaded. _nextSceneToLoad holds the target meanwhile and also
 * marks that a change is under way.
 */
#include "game/world/travel/IslandsController.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "game/core/SceneNames.h"
#include "game/core/TimedRoutines.h"
#include "game/core/events/IslandEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/WorldMessages.h"
#include "game/core/scene/ObjectsPool.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/records/World.h"
#include "game/data/rules/world/IslandInfoExtension.h"
#include "game/data/rules/world/TravelExtensions.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/world/objects/IslandSceneManager.h"
#include "platform/backend/Backend.h"

#include <algorithm>
#include <utility>

namespace tide {

namespace {

constexpr int SEED_COUNT = 9999;
// The pause between the splash being loaded and the load of the next scene.
constexpr float SPLASH_LEAD_SECONDS = 0.1f;

} // namespace

IslandsController::IslandsController(GameProfile& profile, InventoryController& inventoryController)
    : _location(profile.GetLocation()), _visitedIslands(profile.GetVisitedIslands()),
      _inventoryController(inventoryController) {}

// The first failing check decides the status, so an island that is both current and unaffordable
// reports AlreadyThere. A null island reports NotEnoughIngredients.
IslandStatus IslandsController::CanVisitIsland(Island island, bool isFree) const {
    if (!island) {
        return IslandStatus::NotEnoughIngredients;
    }
    if (island == GetCurrentIsland()) {
        return IslandStatus::AlreadyThere;
    }
    return DoesCurrentLocationHasIsland(island) ? CanPay(*island, isFree) : IslandStatus::WrongLocation;
}

IslandStatus IslandsController::CanPay(const models::IslandModel& island, bool isFree) const {
    std::vector<models::Ingredient> requiredItems = island.price;
    // Energy is taken out of this copy of the price so that a lack of it gets its own status
    // below. isFree skips only the check of the other items; energy is needed either way.
    std::erase_if(requiredItems, [](const models::Ingredient& part) {
        return part.item.Get() == InventoryController::ENERGY_ITEM();
    });
    if (!isFree && !_inventoryController.IsResourcesEnough(requiredItems)) {
        return IslandStatus::NotEnoughRequiredItems;
    }
    const models::Ingredient* energy = IslandModelExtension::GetEnergyIngredientPrice(island);
    const bool hasEnergy = !energy || _inventoryController.IsResourceEnough(*energy);
    return hasEnergy ? IslandStatus::Success : IslandStatus::NotEnoughEnergy;
}

IslandStatus IslandsController::VisitIsland(Island island, bool isFree) {
    if (const IslandStatus status = CanVisitIsland(island, isFree); status != IslandStatus::Success) {
        return status;
    }
    for (const models::Ingredient& part : island->price) {
        _inventoryController.TakeItems(part.item, part.count);
    }
    LaunchIsland(island);
    return IslandStatus::Success;
}

void IslandsController::LaunchIsland(Island island, std::string spawnPointName) {
    _spawnPointName = std::move(spawnPointName);
    Log::Info("==> LaunchIsland {} scene = {}", island->bexelId, island->sceneName);

    // The order matters. The random slot is emptied first, because GetCurrentIslandInfo may put a
    // new info for a random island there, and emptying it later would lose that info. The current
    // island is set before the seed, since the info is looked up by it.
    _visitedIslands.SetRandomIsland(nullptr);
    _visitedIslands.SetCurrentIsland(island);
    // Drawn again at every launch, also for an island that already has an info.
    GetCurrentIslandInfo()->SetSeed(Random::Range(0, SEED_COUNT));

    MessageHub::Publish<GoingToIsland>(this, island);
    GlobalEvents::Islands().VisitIsland.Invoke(island);
    ChangeScene(island->sceneName);
}

// Finds the island by its scene name; an unknown name does nothing.
void IslandsController::LaunchIsland(const std::string& islandName, std::string spawnPointName) {
    const auto& islands = DataEditor::GetIslandModels();
    const auto found = std::ranges::find(islands, islandName, &models::IslandModel::sceneName);
    if (found != islands.end()) {
        // Has to run before the launch, while the current island is still the one being left.
        SetUpdateTime();
        LaunchIsland(*found, std::move(spawnPointName));
    }
}

void IslandsController::ReturnToRaft() {
    Log::Info("==> ReturnToRaft");
    // Comes before the current island is cleared, as without one there is no info to stamp.
    SetUpdateTime();
    _visitedIslands.SetCurrentIsland(nullptr);

    MessageHub::Publish<GoingToRaft>(this);
    GlobalEvents::Islands().GoingToRaft.Invoke();
    ChangeScene(scene_name::RAFT);
}

/// A change that is already under way is only redirected.
void IslandsController::ChangeScene(std::string sceneName) {
    // The old value tells whether a change is already running. If an island and then the raft are
    // asked for while the splash loads, the listener and the splash are set up once and only the
    // raft is loaded.
    if (std::exchange(_nextSceneToLoad, std::move(sceneName)).empty()) {
        Scenes::OnLoaded().Add({this, &IslandsController::OnSceneLoaded});
        Scenes::Load(scene_name::SPLASH, LoadMode::Additive);
    }
}

// The name is emptied as soon as the final load is requested, and from then on the second
// condition answers.
bool IslandsController::IsChangingScene() const {
    return !_nextSceneToLoad.empty() || Scenes::IsSingleLoadRequested();
}

void IslandsController::OnSceneLoaded() {
    // Unsubscribed first, so that the load of the target scene does not start this step again.
    Scenes::OnLoaded().Remove({this, &IslandsController::OnSceneLoaded});
    GlobalEvents::Ui().CloseAllWindows.Invoke();
    ObjectsPool::ReturnAllObjects();
    TimedRoutines::Wait(SPLASH_LEAD_SECONDS, {this, &IslandsController::LoadNextScene});
}

void IslandsController::LoadNextScene() {
    // The name is read only now, so a redirect during the pause still counts, and it is emptied so
    // that the next ChangeScene starts from the beginning.
    Scenes::Load(std::exchange(_nextSceneToLoad, {}));
}

IslandsController::Island IslandsController::GetCurrentIsland() const {
    return _visitedIslands.GetCurrentIsland();
}

// Scenario and random islands of the current sea both count; without a sea the answer is false.
bool IslandsController::DoesCurrentLocationHasIsland(Island island) const {
    const auto hasIsland = [island](const ModelRefs<models::IslandModel>& islands) {
        return std::ranges::find(islands, island) != islands.end();
    };
    const models::LocationConfig* sea = _location.GetCurrentLocation();
    return sea && (hasIsland(sea->scenarioIslands) || hasIsland(sea->randomIslands));
}

bool IslandsController::IsAnyObjectInImportantState() const {
    return IslandSceneManager::IsAnyObjectInImportantState();
}

// Creates the info if the island has none yet; null while not on an island.
IslandsController::SharedInfo IslandsController::GetCurrentIslandInfo() {
    return IsOnIsland() ? GetOrCreateIslandInfo(GetCurrentIsland()) : nullptr;
}

IslandsController::SharedInfo IslandsController::GetIslandInfo(Island island) const {
    return IslandInfoExtension::FindIslandInfo(_visitedIslands, island);
}

// A new random island takes the single random slot and is struck from the offers, while a scenario
// island joins the lasting list. Its update time is set at once, so SetUpdateTime leaves it alone
// unless the time is 0 again.
IslandsController::SharedInfo IslandsController::GetOrCreateIslandInfo(Island island) {
    if (SharedInfo known = GetIslandInfo(island)) {
        return known;
    }
    SharedInfo info = records::IslandInfo::Instantiate();
    info->SetIsland(island);
    info->SetUpdate(Backend::GetServerTime());
    if (IslandModelExtension::IsRandom(*island)) {
        _visitedIslands.SetRandomIsland(info);
        RemoveRandomIsland(island);
    } else {
        GetScenarioIslands().Add(info);
    }
    return info;
}

records::RecordList<records::IslandInfo>& IslandsController::GetScenarioIslands() const {
    return _visitedIslands.GetScenario();
}

// Zero stands for a time not yet set. The connected scenes are reset with the same time that the
// info receives, and a time already set is kept.
void IslandsController::SetUpdateTime() {
    const SharedInfo info = GetCurrentIslandInfo();
    if (info && info->GetUpdate() == 0) {
        info->SetUpdate(Backend::GetServerTime());
        IslandInfoExtension::ResetAllConnectedScenes(*info, _visitedIslands, info->GetUpdate());
    }
}

void IslandsController::RemoveRandomIsland(Island island) {
    auto& offers = _visitedIslands.GetAvailableRandomIslands();
    const int index = offers.FindIndex([island](const auto& offer) { return offer.GetIsland() == island; });
    // An island that is not among the offers gives a negative index and changes nothing.
    if (index >= 0) {
        offers.RemoveAt(index);
    }
}

// Touches only the scenario list; the info in the random slot is replaced or cleared at launch.
void IslandsController::RemoveIslandInfo(const SharedInfo& islandInfo) {
    GetScenarioIslands().Remove(islandInfo);
}

} // namespace tide
