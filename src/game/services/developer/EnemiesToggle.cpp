/*
 * Holds enemies back by disabling their radars and, where one exists, the timer for attacking the
 * raft. The toggle's last value is kept, because enemies that load or spawn later know nothing of
 * it and must have the ban applied on arrival. The button works the other way: it starts the
 * timers and puts their owners under the raft.
 */
#include "game/services/developer/EnemiesToggle.h"

#include "engine/canvas/controls/Toggle.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/WindowType.h"
#include "game/sea/enemies/attacks/RaftAttackConditions.h"
#include "game/sea/enemies/sensing/PlayerRadar.h"
#include "game/ui/controls/MyButton.h"

namespace tide {

namespace {

constexpr Vec3 UNDER_THE_RAFT{0, -1.5f, 0};

std::vector<PlayerRadar*> GetEnemies() {
    return Scenes::GetCurrent().GetHolder().GetComponentsInChildren<PlayerRadar>(Search::IncludeInactive);
}

// The radar's node must have a parent, as the result is dereferenced unchecked.
SceneNode& BodyOf(const PlayerRadar& radar) {
    return *radar.GetNode().GetParent();
}

/// Only sharks have one. It lies on a state's node, which is inactive for most of the time.
WaitForTimeCondition* FindRaftAttackTimer(const PlayerRadar& radar) {
    return BodyOf(radar).GetComponentInChildren<WaitForTimeCondition>(Search::IncludeInactive);
}

void TurnAttackOn(bool isOn) {
    for (PlayerRadar* radar : GetEnemies()) {
        radar->Enable(isOn);
        if (auto* timer = FindRaftAttackTimer(*radar)) {
            timer->Enable(isOn);
        }
    }
}

} // namespace

void EnemiesToggle::OnCreate() {
    canAttackToggle->onValueChanged.Add({this, &EnemiesToggle::OnCanAttackToggle});
    forceSharkAttak->onClick.Add({this, &EnemiesToggle::OnAttackRaft});
    Scenes::OnLoaded().Add({this, &EnemiesToggle::OnEnemiesArrived});
    GlobalEvents::Battle().EnemySpawned.Add({this, &EnemiesToggle::OnEnemiesArrived});
}

void EnemiesToggle::OnCanAttackToggle(bool canAttack) {
    _canAttack = canAttack;
    TurnAttackOn(canAttack);
}

void EnemiesToggle::OnEnemiesArrived() const {
    // While attacks are allowed, newcomers are left with the settings they came with.
    if (!_canAttack) {
        TurnAttackOn(false);
    }
}

void EnemiesToggle::OnAttackRaft() {
    for (PlayerRadar* radar : GetEnemies()) {
        if (auto* timer = FindRaftAttackTimer(*radar)) {
            // The toggle may have disabled this timer, so it is enabled before it is activated.
            // Enemies without a timer are not moved.
            timer->Enable(true);
            timer->Activate();
            BodyOf(*radar).SetPosition(UNDER_THE_RAFT);
        }
    }
    GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
}

} // namespace tide
