/*
 * Chooses which of two player lists an enemy sees: its own sphere's in peace, the wider tracker's
 * in battle. Entering the own sphere or striking this enemy starts battle, and `OnUpdate` ends it
 * once the wider tracker has had no player for the configured time. Without a wider sphere battle
 * mode stays off and the own list serves throughout.
 */
#include "game/sea/enemies/sensing/PlayerRadar.h"

#include "engine/inject/Container.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/processes/WorldClock.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/damage/PlayerDamageHandler.h"
#include "game/sea/enemies/EnemyLogic.h"

namespace tide {

PlayerTracker::Targets& PlayerRadar::GetAllTargets() {
    return _battleMode ? _playerTracker->GetAllTargets() : PlayerTracker::GetAllTargets();
}

DamageHandler* PlayerRadar::GetAnyPlayer() {
    if (!_enabled) {
        return nullptr;
    }
    return _battleMode ? _playerTracker->GetAnyPlayer() : PlayerTracker::GetAnyPlayer();
}

DamageHandler* PlayerRadar::GetAnyPlayerInWater() {
    if (!_enabled) {
        return nullptr;
    }
    // Goes past empty entries and players out of the water, so that a later one can still be
    // found.
    for (const Ref<DamageHandler>& player : GetAllTargets()) {
        if (player && _playerMonitor->IsInWater(player->GetNode())) {
            return player.Get();
        }
    }
    return nullptr;
}

void PlayerRadar::SetRadarActive(bool active) {
    PlayerTracker::SetRadarActive(active);
    if (_playerTracker) {
        _playerTracker->SetRadarActive(active);
    }
}

void PlayerRadar::Construct(Container& container) {
    const auto& config = container.Resolve<const models::EnemyConfig>();
    _playerMonitor = container.Resolve<PlayerInteractionMonitor>();
    _battleModeExitDuration = config.battleExit;
    if (auto* sphere = GetComponent<SphereCollider>(); sphere && adjustTriggerRadius) {
        sphere->SetRadius(config.attackRadius);
    }
    if (config.attackRadiusBattle > 0) {
        AddBattleTracker(config.attackRadiusBattle);
    }
    GlobalEvents::Battle().PlayerMadeDamage.Add({this, &PlayerRadar::OnPlayerMadeDamage});
}

void PlayerRadar::AddBattleTracker(float radius) {
    SceneNode& node = GetNode().GetParent()->AddChild("BattleModeTracker").SetLayer(GetNode().GetLayer());
    _playerTracker = node.AddComponent<PlayerTracker>();
    node.AddComponent<SphereCollider>(radius).SetTrigger(true);
}

void PlayerRadar::OnCreate() {
    PlayerTracker::OnCreate();
    _enemyLogic = GetComponentInChildren<EnemyLogic>();
    _enabled = true;
}

void PlayerRadar::OnUpdate() {
    if (!_battleMode) {
        return;
    }
    // Asks the tracker directly, because the radar's own `GetAnyPlayer` gives null while it is
    // disabled. Each sighting refills the time: with an exit time of 3 s, 2 s of absence leave 1,
    // and a return makes it 3 again.
    if (_playerTracker->GetAnyPlayer()) {
        _battleModeExitTimeLeft = _battleModeExitDuration;
        return;
    }
    _battleModeExitTimeLeft -= WorldClock::GetDelta();
    _battleMode = _battleModeExitTimeLeft > 0;
}

void PlayerRadar::OnPlayerEnter(DamageHandler& player) {
    PlayerTracker::OnPlayerEnter(player);
    EnterBattleMode();
}

void PlayerRadar::OnPlayerMadeDamage(Ref<PlayerDamageHandler> player, Ref<EnemyLogic> enemy) {
    if (player && enemy && enemy == _enemyLogic) {
        // Battle mode goes first, so that the player joins the list in force from now on, which is
        // the wider one if there is one.
        EnterBattleMode();
        AddOnce(GetAllTargets(), *player);
    }
}

} // namespace tide
