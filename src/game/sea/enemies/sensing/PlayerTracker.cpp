/*
 * Turns trigger contacts into a list of the players inside a sphere. `PlayerTrigger` filters
 * colliders down to heroes and raises events, `PlayerTracker` adds and removes entries on those
 * events, and `AttacksCounter` uses the list to count only blows struck by a listed player. An
 * `OnCreate` in a subclass must call the base one, or the events reach no list.
 */
#include "game/sea/enemies/sensing/PlayerTracker.h"

#include "game/core/events/BattleEvents.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/player/damage/PlayerDamageHandler.h"

#include <algorithm>

namespace tide {

namespace {

DamageHandler* FindPlayer(const Collider& collider) {
    return collider.GetNode().GetLayer() == LayerMaskStruct::Player ? collider.GetComponent<DamageHandler>()
                                                                    : nullptr;
}

} // namespace

void PlayerTrigger::OnTriggerEnter(Collider& other) {
    if (DamageHandler* player = FindPlayer(other)) {
        onPlayerEnter.Invoke(*player);
    }
}

void PlayerTrigger::OnTriggerExit(Collider& other) {
    if (DamageHandler* player = FindPlayer(other)) {
        onPlayerExit.Invoke(*player);
    }
}

SceneNode* PlayerTracker::GetPlayerTransform() const {
    const DamageHandler* player = GetFirstVisible();
    return player ? &player->GetNode() : nullptr;
}

void PlayerTracker::SetRadarActive(bool active) {
    auto* sphere = GetComponent<SphereCollider>();
    // A repeated call stops here. Otherwise switching off twice would save the radius 0 over the
    // real one; as it is, a radius of 8 switched off twice and then on comes back as 8.
    if (std::exchange(_isActive, active) == active || !sphere) {
        return;
    }
    if (!active) {
        _savedRadius = sphere->GetRadius();
    }
    sphere->SetRadius(active ? _savedRadius : 0);
}

void PlayerTracker::OnCreate() {
    // The pointer is to a virtual method, so an override such as `PlayerRadar::OnPlayerEnter` is
    // what runs.
    onPlayerEnter.Add({this, &PlayerTracker::OnPlayerEnter});
    onPlayerExit.Add({this, &PlayerTracker::OnPlayerExit});
}

void PlayerTracker::AddOnce(Targets& targets, DamageHandler& player) {
    // Keeps one entry a player, as a hit can list him before he enters the sphere.
    if (std::ranges::count(targets, &player, &Ref<DamageHandler>::Get) == 0) {
        targets.emplace_back(player);
    }
}

void PlayerTracker::OnPlayerExit(DamageHandler& player) {
    std::erase(_visiblePlayers, &player);
}

/// A hero who is destroyed makes no exit, and stays in the list as an empty entry.
DamageHandler* PlayerTracker::GetFirstVisible() const {
    const auto first = std::ranges::find_if(_visiblePlayers, &Ref<DamageHandler>::Get);
    return first == _visiblePlayers.end() ? nullptr : first->Get();
}

void AttacksCounter::OnCreate() {
    PlayerTracker::OnCreate();
    GlobalEvents::Battle().PlayerMadeDamage.Add({this, &AttacksCounter::OnPlayerMadeDamage});
}

void AttacksCounter::OnPlayerMadeDamage(Ref<PlayerDamageHandler> player, Ref<EnemyLogic>) {
    if (player && std::ranges::count(GetAllTargets(), player.Get(), &Ref<DamageHandler>::Get) > 0) {
        ++_attacksCount;
    }
}

} // namespace tide
