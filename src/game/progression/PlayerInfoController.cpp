/*
 * Earns the player experience for claimed quests, killed enemies, object interactions, catches and
 * grabbed loot. One list pairs each event with its handler, and subscribing and unsubscribing both
 * walk it, so the two cannot drift apart. A handler takes its amount from the player config,
 * scaled by a model where there is one, or from the object itself, and Add passes it to the
 * profile's player info.
 */
#include "game/progression/PlayerInfoController.h"

#include "engine/base/Math.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/IslandEvents.h"
#include "game/core/events/QuestEvents.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/data/rules/story/PlayerInfoExtension.h"
#include "game/world/objects/SceneObjectBeh.h"

namespace tide {

namespace {

/// Design data without one earns nothing.
const models::PlayerConfig& GetConfig() {
    // Static because the controller keeps a reference to the result long after this call returns.
    static const models::PlayerConfig NONE;
    const models::PlayerConfig* config = DataEditor::GetPlayerConfig();
    return config ? *config : NONE;
}

} // namespace

// The config is chosen once, here. If the design data has none at this moment, the controller
// keeps the empty one for its whole life.
PlayerInfoController::PlayerInfoController(GameProfile& profile)
    : _playerInfo(profile.GetPlayerInfo()), _config(GetConfig()) {
    Subscribe();
}

// A new source of experience needs just one line here. The events differ in their argument types,
// so visitors must be generic, as the two lambdas below are.
template <class Visit> void PlayerInfoController::ForEachSource(Visit visit) {
    visit(GlobalEvents::Quests().QuestWasClaimed, &PlayerInfoController::OnQuestWasClaimed);
    visit(GlobalEvents::Battle().EnemyWasKilled, &PlayerInfoController::OnEnemyWasKilled);
    visit(GlobalEvents::Islands().ObjectInteraction, &PlayerInfoController::OnObjectInteraction);
    visit(GlobalEvents::Inventory().FishingComplete, &PlayerInfoController::OnFishingComplete);
    visit(GlobalEvents::General().LootWasGrabbedByHook, &PlayerInfoController::OnLootWasGrabbedByHook);
    visit(GlobalEvents::General().LootWasGrabbedByHand, &PlayerInfoController::OnLootWasGrabbedByHand);
}

void PlayerInfoController::Subscribe() {
    // The constructor has already run this, so a call from outside is a repeat unless Unsubscribe
    // came between.
    ForEachSource([this](auto& event, auto handler) { event.AddUnique({this, handler}); });
}

void PlayerInfoController::Unsubscribe() {
    ForEachSource([this](auto& event, auto handler) { event.Remove({this, handler}); });
}

void PlayerInfoController::Add(int experience) {
    PlayerInfoExtension::AddExperience(_playerInfo, experience);
}

void PlayerInfoController::OnQuestWasClaimed(const std::shared_ptr<records::QuestData>& quest, bool) {
    if (quest && quest->GetQuestModel()) {
        // A base of 50 and a scale of 1.5 earn 75. A quest without a model has no scale and earns
        // nothing.
        Add(RoundToInt(_config.baseExpQuest * quest->GetQuestModel()->expScale));
    }
}

void PlayerInfoController::OnEnemyWasKilled(const models::EnemyConfig* enemy, Ref<SceneNode>) {
    if (enemy) {
        Add(RoundToInt(_config.baseExpEnemyKill * enemy->expScale));
    }
}

void PlayerInfoController::OnObjectInteraction(SceneObjectBeh& object, const std::string&, SceneObjectState) {
    // The object names its own amount; its name and state play no part here.
    Add(object.GetEarnedExperience());
}

void PlayerInfoController::OnFishingComplete(bool success) {
    if (success) {
        Add(_config.fishingExp);
    }
}

void PlayerInfoController::OnLootWasGrabbedByHook(const std::vector<Ref<SceneNode>>& haul) {
    if (!haul.empty()) {
        // Paid once a haul, not once a piece: three pieces on one throw earn hookingExp a single
        // time.
        Add(_config.hookingExp);
    }
}

void PlayerInfoController::OnLootWasGrabbedByHand() {
    // Loot taken by hand earns the same amount as a hooked haul.
    Add(_config.hookingExp);
}

} // namespace tide
