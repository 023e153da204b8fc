/*
 * Chooses the moments for the rating popup in two stages. Until the first backpack is recorded as
 * a milestone, it listens for picked-up items; the pickup prompts, and the next window closing
 * leads to the second stage. There it listens for loaded scenes and killed enemies, unless the
 * stored rating is already high. Both stages prompt through Notify.
 */
#include "game/services/rating/RateUsController.h"

#include "engine/scene/Scenes.h"
#include "game/core/SceneNames.h"
#include "game/core/TimedRoutines.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/data/models/WindowType.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/records/Islands.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/progression/PlayerStatisticManager.h"
#include "game/world/travel/IslandsController.h"
#include "platform/backend/Backend.h"

namespace tide {

namespace {

constexpr float PROMPT_DELAY_SECONDS = 1;
/// An island whose state is no older than this was generated for this arrival.
constexpr std::uint64_t FRESH_ISLAND_SECONDS = 10;

// Where killing a boss is worth a prompt.
constexpr const char* ISLAND_3_SCENE = "Island3";
constexpr const char* HOTEL_SCENE = "IslandShellBeach";

} // namespace

void RateUsController::Initialize() {
    if (_playerStatisticManager.HasMilestone(GOT_FIRST_BACKPACK)) {
        SubscribeIfNotRatedAfterFirsShow();
    } else {
        GlobalEvents::Inventory().ItemPickedUp.Add({this, &RateUsController::OnItemPickedUp});
    }
}

// SubscribeIfNotRatedAfterFirsShow calls this too, possibly before a scene handler or message
// token exists, so each line has to cope with nothing to remove.
void RateUsController::Dispose() {
    GlobalEvents::Inventory().ItemPickedUp.Remove({this, &RateUsController::OnItemPickedUp});
    Scenes::OnLoaded().Remove({this, &RateUsController::OnSceneLoaded});
    MessageHub::Unsubscribe(_token);
}

void RateUsController::Notify() {
    // Captures nothing, so the wait does not depend on the controller still being there.
    const auto open = [] { GlobalEvents::Ui().OpenWindow.Invoke(WindowType::RateUs, {}); };
    TimedRoutines::Wait(PROMPT_DELAY_SECONDS, Callback<>::ForRun(open));
}

void RateUsController::OnItemPickedUp(const models::ItemModel* item, int /*count*/) {
    if (!ItemModelExtension::HasBagAction(item)) {
        return;
    }
    // Added uniquely because another bag may be picked up before a window closes.
    GlobalEvents::Ui().WindowWasClosed.AddUnique({this, &RateUsController::OnWindowClosed});
    _playerStatisticManager.AddMilestone(GOT_FIRST_BACKPACK);
    Notify();
}

void RateUsController::OnWindowClosed() {
    // Unhooks itself first, so that one closing is enough and later windows do not subscribe
    // again.
    GlobalEvents::Ui().WindowWasClosed.Remove({this, &RateUsController::OnWindowClosed});
    SubscribeIfNotRatedAfterFirsShow();
}

void RateUsController::SubscribeIfNotRatedAfterFirsShow() {
    // Clears the first stage's handler and any earlier subscriptions, so that none is doubled. It
    // comes before the rating check, so a high rating leaves nothing subscribed here.
    Dispose();
    if (_playerStatisticManager.GetGameRatedStars() >= LOWEST_HIGH_RATING) {
        return;
    }
    Scenes::OnLoaded().Add({this, &RateUsController::OnSceneLoaded});
    _token = MessageHub::Subscribe<EnemyWasKilled>({this, &RateUsController::OnEnemyWasKilled});
}

void RateUsController::OnSceneLoaded(const Scene& scene, LoadMode /*mode*/) {
    // The splash screen must not overwrite the previous name: on the way raft, splash, island, the
    // island still sees the raft as the scene before it.
    if (scene.GetName() == scene_name::SPLASH) {
        return;
    }
    // Has to run before the name is replaced below, as it needs the scene that was left.
    if (_prevSceneName == scene_name::RAFT && !WasVisitedBefore(scene.GetName())) {
        Notify();
    }
    _prevSceneName = scene.GetName();
}

// Judges by the age of the island's state, since arriving creates that state. Updated at 1000 and
// asked at 1005, the island is new; asked at 1500, it was visited before. The first island with
// this scene decides, and a scene without one counts as not visited.
bool RateUsController::WasVisitedBefore(const std::string& sceneName) const {
    for (const auto& info : _islandsController.GetScenarioIslands()) {
        if (info->GetIsland() && info->GetIsland()->sceneName == sceneName) {
            return Backend::GetServerTime() - info->GetUpdate() > FRESH_ISLAND_SECONDS;
        }
    }
    return false;
}

void RateUsController::OnEnemyWasKilled(const EnemyWasKilled& message) {
    const models::EnemyConfig* enemy = message.content.enemyConfig;
    const bool isBoss = enemy && enemy->enemyType == EnemyType::Boss;
    // OnSceneLoaded has already run for the current scene, so the previous name is here the scene
    // in which the boss died.
    if (isBoss && (_prevSceneName == ISLAND_3_SCENE || _prevSceneName == HOTEL_SCENE)) {
        Notify();
    }
}

} // namespace tide
