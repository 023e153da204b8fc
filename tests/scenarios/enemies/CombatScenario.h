#pragma once

#include "drive/driver/Survey.h"
#include "game/core/toolkit/states/StateMachine.h"
#include "game/player/statuses/StatusController.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/ui/hud/actions/WeaponButtonBeh.h"
#include "scenarios/world/IslandScenario.h"

namespace tide {

/// A new game, with the means to watch enemies and to fight them by the attack button.
class CombatScenario : public IslandScenario {
protected:
    static constexpr const char* SPEAR = "1046";
    static constexpr const char* BOW = "1049";
    static constexpr const char* MUSKET = "1050";
    static constexpr const char* RAW_MEAT = "1031";

    static std::string StateOf(const EnemyLogic& enemy) {
        IState* state = enemy.controllerNode->GetComponentInChildren<StateMachineBeh>()->GetCurrentState();
        return dynamic_cast<State&>(*state).GetNode().GetName();
    }

    static int Health() { return InjectHelper::GetStatusController()->GetStatusValue(HeroStatType::Health); }

    [[nodiscard]] bool Reaches(const EnemyLogic& enemy, const std::string& state,
                               double patienceSeconds = 25) {
        return driver->WaitUntil([&] { return StateOf(enemy) == state; }, patienceSeconds);
    }

    /// False when the button does not show, or the goal is not reached.
    [[nodiscard]] bool HoldAttackUntil(const std::function<bool()>& goal, double patienceSeconds = 15) {
        if (!driver->WaitUntil(IsButtonShown, 2)) {
            return false;
        }
        driver->Down(0, FindMiddle(Scenes::FindComponent<WeaponButtonBeh>()->GetNode()).value());
        const bool isReached = driver->WaitUntil(goal, patienceSeconds);
        driver->Up(0);
        return isReached;
    }

    static bool IsButtonShown() { return Scenes::FindComponent<WeaponButtonBeh>() != nullptr; }
};

} // namespace tide
