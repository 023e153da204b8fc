/*
 * Runs the developer window: a click reads the fields it needs and passes a request to the
 * inventory, the statuses, the quests or the travel controllers. The inventory and status
 * controllers are injected once, while the island and location controllers are fetched at each use
 * and may be null, in which case the action is dropped. The island list and the level are filled
 * in shortly after the window is enabled. The list keeps the order of the island models, so that a
 * dropdown index picks a model.
 */
#include "game/services/developer/WinStrange.h"

#include "engine/base/Log.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/NumberField.h"
#include "engine/inject/Container.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/InjectHelper.h"
#include "game/core/messages/UiMessages.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/rules/story/PlayerInfoExtension.h"
#include "game/player/statuses/StatusController.h"
#include "game/progression/quests/QuestsManager.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/services/developer/DebugConsoleController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/MyButton.h"
#include "game/world/LocationsController.h"
#include "game/world/travel/IslandsController.h"
#include "platform/ads/AdClient.h"

namespace tide {

namespace {

constexpr float FILL_DELAY_SECONDS = 1;
constexpr const char* BASE_ITEM_IDS[] = {"4", "234", "311", "233"};
constexpr int BASE_ITEM_COUNT = 20;
constexpr int FULL_STATUS = 100;
/// Older than any reset time, yet not the 0 of an island that was never generated.
constexpr std::uint64_t LONG_AGO = 1;

std::optional<int> RequireNumber(const NumberField& field) {
    const std::optional<int> number = field.GetNumber();
    // Just a missing number is refused; zero and negative values are passed on to the caller.
    if (!number) {
        Log::Error("You should provide an Integer");
    }
    return number;
}

void RelaunchIfCurrent(IslandsController& islands, const models::IslandModel* island) {
    // Resetting an island the player is not on changes its record alone. For the current one, a
    // launch follows so that the reset takes effect there.
    if (islands.GetCurrentIsland() == island) {
        islands.LaunchIsland(island);
    }
}

} // namespace

void WinStrange::Construct(Container& container) {
    _inventoryController = container.Resolve<InventoryController>();
    _statusController = container.Resolve<StatusController>();
}

// Reports the opening and turns on the console, if there is one, before the base class shows the
// window and supplies the result.
bool WinStrange::ShowWindow(const Value& setup) {
    MessageHub::Publish<StrangeUserDetected>(this, StrangeUserReason::OpenWindow);
    if (DebugConsoleController* console = DebugConsoleController::GetInstance()) {
        console->Enable();
    }
    return WinBase::ShowWindow(setup);
}

void WinStrange::OnEnable() {
    // The fields are filled again on every enabling, since the level and the island may have
    // changed in between.
    StartRoutine(FillLater());
    if (DebugConsoleController* console = DebugConsoleController::GetInstance()) {
        // Paired with the call in OnDisable, so that the console's flag follows the window's
        // state.
        console->SetDeveloperWindowOpen(true);
    }
}

void WinStrange::OnDisable() {
    if (DebugConsoleController* console = DebugConsoleController::GetInstance()) {
        console->SetDeveloperWindowOpen(false);
    }
}

void WinStrange::OnStart() {
    // The listeners are added here and not in OnEnable, which would add them again whenever the
    // window is enabled.
    buttonItemAdd->onClick.Add({this, &WinStrange::AddItemClicked});
    buttonStatSet->onClick.Add({this, &WinStrange::SetStatusClicked});
    buttonStatSetHP->onClick.Add({this, &WinStrange::SetStatusHPClicked});
    button100Gold->onClick.Add({this, [this] { AddGold(100); }});
    button1000Gold->onClick.Add({this, [this] { AddGold(1000); }});
    buttonBaseItems->onClick.Add({this, &WinStrange::AddBaseItems});
    changeScene->onClick.Add({this, &WinStrange::ChangeScene});
    resetScene->onClick.Add({this, &WinStrange::ResetScene});
    resetSceneFull->onClick.Add({this, &WinStrange::ResetSceneFull});
    changeLocation->onClick.Add({this, &WinStrange::ChangeLocation});
    completeQuest->onClick.Add({this, &WinStrange::CompleteQuest});
    buttonSetLevel->onClick.Add({this, &WinStrange::SetLevel});
    debugAds->onClick.Add({this, &WinStrange::DebugAds});
}

Routine WinStrange::FillLater() {
    // Until the wait is over, the list and the level field keep their earlier contents.
    co_await WaitSeconds{FILL_DELAY_SECONDS};
    FillInIslands();
    FillData();
}

// Adds one option per island in model order, because GetSelectedIsland uses the dropdown's value
// as an index into the same models. Sorting or leaving out options here would make travel and
// reset act on the wrong island.
void WinStrange::FillInIslands() {
    const IslandsController* islands = InjectHelper::GetIslandController();
    const models::IslandModel* current = islands ? islands->GetCurrentIsland() : nullptr;
    // Read before the options are cleared; it restores the earlier choice when there is no current
    // island.
    int selection = sceneDropdown->GetValue();
    sceneDropdown->ClearOptions();
    for (const models::IslandModel* island : DataEditor::GetIslandModels()) {
        if (island == current) {
            // The count before adding is the index the next option will get: with three options
            // present, that is 3.
            selection = static_cast<int>(sceneDropdown->GetOptions().size());
        }
        sceneDropdown->AddOption({island->sceneName});
    }
    sceneDropdown->SetValue(selection);
}

void WinStrange::FillData() {
    levelValue->SetText(std::to_string(GameData::GetGameProgress()->GetPlayerInfo().GetLevel()));
}

// Belongings

void WinStrange::AddItemClicked() {
    // Without a number the click does nothing and logs nothing.
    if (const std::optional<int> count = itemsCount->GetNumber()) {
        AddItem(itemId->GetText(), *count);
    }
}

void WinStrange::AddBaseItems() {
    for (const char* id : BASE_ITEM_IDS) {
        AddItem(id, BASE_ITEM_COUNT);
    }
}

void WinStrange::AddGold(int count) {
    AddItem(InventoryController::GOLD_ITEM(), count);
}

void WinStrange::AddItem(std::string_view id, int count) {
    AddItem(DataEditor::GetModelByBexelId<models::ItemModel>(id), count);
}

// Typed items, base items and gold all end here. A null item is logged and dropped. Otherwise the
// inventory's answer goes to the error handler, as the buttons have no use for a result.
void WinStrange::AddItem(const models::ItemModel* item, int count) {
    if (!item) {
        Log::Warning("No such Item ");
        return;
    }
    ErrorsHandler::LogError(this, _inventoryController->PickUpItem(item, count));
}

// The hero

void WinStrange::SetStatusClicked() {
    if (const std::optional<int> value = statValue->GetNumber()) {
        // The option's index is cast straight to the enum, so the two orders must change together.
        // The value is not limited here.
        _statusController->SetStatusValue(static_cast<HeroStatType>(stat->GetValue()), *value);
    }
}

void WinStrange::SetStatusHPClicked() {
    // Sets three statuses to 100 whatever the dropdown and the value field hold.
    for (const HeroStatType type : {HeroStatType::Health, HeroStatType::Water, HeroStatType::Food}) {
        _statusController->SetStatusValue(type, FULL_STATUS);
    }
}

void WinStrange::SetLevel() {
    // The field also displays the current level, so an unedited click sets the level it shows.
    if (const std::optional<int> level = RequireNumber(*levelValue)) {
        PlayerInfoExtension::SetLevel(GameData::GetGameProgress()->GetPlayerInfo(), *level);
    }
}

void WinStrange::CompleteQuest() {
    QuestsManager::CompleteFirstQuest();
}

void WinStrange::DebugAds() {
    AdClient::ShowDiagnostics();
}

// Travel

const models::IslandModel* WinStrange::GetSelectedIsland() const {
    // The value is no valid index while there are no options, so callers get null and must check
    // for it.
    if (sceneDropdown->GetOptions().empty()) {
        return nullptr;
    }
    return DataEditor::GetIslandModels()[static_cast<std::size_t>(sceneDropdown->GetValue())];
}

void WinStrange::ChangeScene() {
    IslandsController* islands = InjectHelper::GetIslandController();
    if (!islands) {
        return;
    }
    // One button serves both ways: on an island it returns to the raft and ignores the list;
    // otherwise it launches the selected island.
    if (islands->IsOnIsland()) {
        islands->ReturnToRaft();
    } else if (const models::IslandModel* island = GetSelectedIsland()) {
        islands->LaunchIsland(island);
    }
    GUIManager::CloseWindow(windowType);
}

void WinStrange::ResetScene() {
    IslandsController* islands = InjectHelper::GetIslandController();
    const models::IslandModel* island = GetSelectedIsland();
    if (!islands || !island) {
        return;
    }
    // The record is kept and just made old. This must come before the relaunch, so that the island
    // starts from the changed record.
    islands->GetOrCreateIslandInfo(island)->SetUpdate(LONG_AGO);
    RelaunchIfCurrent(*islands, island);
    Log::Warning("RESET COMPLETE");
}

void WinStrange::ResetSceneFull() {
    IslandsController* islands = InjectHelper::GetIslandController();
    const models::IslandModel* island = GetSelectedIsland();
    if (!islands || !island) {
        return;
    }
    // Fetching with creation gives the removal a record to work on even if the island had none.
    islands->RemoveIslandInfo(islands->GetOrCreateIslandInfo(island));
    RelaunchIfCurrent(*islands, island);
    Log::Warning("RESET FULL COMPLETE");
}

void WinStrange::ChangeLocation() {
    LocationsController* locations = InjectHelper::GetLocationController();
    // Read before the controller is checked, so a missing number is logged in either case.
    const std::optional<int> order = RequireNumber(*locationOrder);
    if (!locations || !order) {
        return;
    }
    const models::LocationConfig* location = DataEditor::GetLocationAtIndex(*order);
    if (!location) {
        Log::Error("No such location at index {}", *order);
        return;
    }
    locations->ChangeLocationConfirmed(location);
    // The failures above return earlier, which leaves the window open for another number.
    GUIManager::CloseWindow(windowType);
}

} // namespace tide
