/*
 * Carries an enemy's saved state from alive through dead to collected. While it lives, one
 * subscription waits for the kill message of its own logic; the kill replaces it with another that
 * waits for the looting. Loading can enter this path midway: a dead enemy goes straight to waiting
 * for its looting, and a collected one is hidden.
 */
#include "game/world/enemies/EnemyDeathCondition.h"

#include "engine/base/Log.h"
#include "game/core/TimedRoutines.h"
#include "game/core/messages/CombatMessages.h"
#include "game/data/models/ConfigAssets.h"
#include "game/sea/enemies/EnemyInstaller.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/world/containers/ChestSceneObject.h"

namespace tide {

void EnemyDeathCondition::InitLoot(bool generate) {
    // Inactive children are searched too, so a body that is not yet shown still gets its loot.
    auto* body = GetComponentInChildren<ChestSceneObject>(Search::IncludeInactive);
    if (!body) {
        return;
    }
    // The installer only fills a gap: a loot config already set on the body stays.
    if (const auto* installer = GetComponent<EnemyInstaller>(); installer && !body->lootConfig) {
        body->lootConfig = installer->lootConfig;
    }
    if (generate) {
        body->Init(nullptr);
    }
}

void EnemyDeathCondition::StartObject() {
    // Dropped first, so that a repeated call still leaves a single subscription.
    _token.Dispose();
    _token = MessageHub::Subscribe<EnemyWasKilled>({this, &EnemyDeathCondition::OnEnemyWasKilled});
    // Kept to recognise the kill message: without it, OnEnemyWasKilled ignores every sender.
    _enemyLogic = GetComponentInChildren<EnemyLogic>();
    OnCanInteract(false);
}

void EnemyDeathCondition::OnDestroy() {
    _token.Dispose();
    _tokenPickedUp.Dispose();
}

void EnemyDeathCondition::Load() {
    SceneObjectBeh::Load();
    if (GetState() == SceneObjectState::Collected) {
        GetNode().SetActive(false);
    } else if (GetState() == SceneObjectState::Dead) {
        EnemyWasLoadedDead();
    }
}

std::vector<IInteractionComponent*> EnemyDeathCondition::GetOutlines() const {
    return GetNode().GetComponentsInChildren<IInteractionComponent>(Search::IncludeInactive);
}

void EnemyDeathCondition::OnCanInteract(bool canInteract) const {
    for (IInteractionComponent* outline : GetOutlines()) {
        canInteract ? outline->OnEnter() : outline->OnExit();
    }
}

void EnemyDeathCondition::OnEnemyWasKilled(const EnemyWasKilled& message) {
    // Kills of other enemies arrive here as well, so the sender has to be this enemy's own logic.
    if (!_enemyLogic || _enemyLogic != message.sender.As<EnemyLogic>()) {
        return;
    }
    _token.Dispose();
    SetState(SceneObjectState::Dead, true);
    AwaitLooting();
    _enemyLogic = nullptr;
}

void EnemyDeathCondition::EnemyWasLoadedDead() {
    // Dead at once, so that nothing meets it alive while its figure is still being laid down.
    if (auto* logic = GetComponentInChildren<EnemyLogic>(Search::IncludeInactive)) {
        logic->LieDead();
    }
    TimedRoutines::Wait(LOADED_DEAD_DELAY_SECONDS,
                        {this, [this] { MessageHub::Publish<EnemyWasLoadedKilled>(this, GetNode()); }});
    // Subscribed at once and not after the delay, so a looting within that half second still
    // counts.
    AwaitLooting();
}

void EnemyDeathCondition::AwaitLooting() {
    _tokenPickedUp.Dispose();
    _tokenPickedUp =
        MessageHub::Subscribe<EnemyLootWasPickedUp>({this, &EnemyDeathCondition::OnLootWasPickedUp});
}

void EnemyDeathCondition::OnLootWasPickedUp(const EnemyLootWasPickedUp& message) {
    // Matched by the node's address, since the looting of other enemies is reported here too. The
    // subscription ends with the first match.
    if (message.content == &GetNode()) {
        _tokenPickedUp.Dispose();
        SetState(SceneObjectState::Collected, true);
        OnCanInteract(false);
    }
}

void EnemyDeathCondition::OverrideLoot(assets::ResourcesLootConfig* newLoot) {
    if (auto* body = GetComponentInChildren<ChestSceneObject>()) {
        body->OverrideLoot(newLoot);
    } else {
        Log::Error("No ChestSceneObject found on {}", GetNode().GetName());
    }
}

} // namespace tide
