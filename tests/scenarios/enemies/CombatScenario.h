#pragma once

#include "drive/driver/Survey.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/messages/MessageHub.h"
#include "game/core/toolkit/states/StateMachine.h"
#include "game/fx/AnimatorHolder.h"
#include "game/player/statuses/StatusController.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/sea/enemies/EnemyModelSpawner.h"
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

    /// Taps the attack button, and as soon as that strike begins holds it for so long, as a player who has
    /// struck once goes on: the seconds from the tap at which each strike began, the tap's first.
    [[nodiscard]] std::vector<double> StrikeThenHold(double holdSeconds) {
        std::vector<double> strikes;
        const double start = Time::GetGameTime();
        const MessageToken token = MessageHub::Subscribe<PlayerAttacked>(
            {this, [&] { strikes.push_back(Time::GetGameTime() - start); }});
        if (driver->WaitUntil(IsButtonShown, 2)) {
            const Vec2 button = FindMiddle(Scenes::FindComponent<WeaponButtonBeh>()->GetNode()).value();
            driver->Tap(button);
            (void)driver->WaitUntil([&] { return !strikes.empty(); }, 5);
            driver->Down(0, button);
            driver->Wait(holdSeconds);
            driver->Up(0);
        }
        MessageHub::Unsubscribe(token);
        return strikes;
    }

    /// There were so many strikes at least, and each after the first began as soon as the cooldown of the one
    /// before it had run.
    static void ExpectAStrikeAsEachCooldownEnds(const std::vector<double>& strikes, double cooldown,
                                                std::size_t atLeast) {
        constexpr double LAG = 0.2; ///< Seconds of frames between the cooldown's end and the strike.
        EXPECT_GE(strikes.size(), atLeast);
        for (std::size_t strike = 1; strike < strikes.size(); ++strike) {
            const double gap = strikes[strike] - strikes[strike - 1];
            EXPECT_GE(gap, cooldown) << "strike " << strike;
            EXPECT_LT(gap, cooldown + LAG) << "strike " << strike;
        }
    }

    static bool IsButtonShown() { return Scenes::FindComponent<WeaponButtonBeh>() != nullptr; }

    /// Whether the world camera draws every mesh of the enemy's figure through what stands before it; none
    /// when the figure has no mesh.
    static std::optional<bool> ShowsThroughCover(const EnemyLogic& enemy) {
        const auto cameras = Scenes::FindComponents<Camera>();
        const Camera& camera = **std::ranges::find_if(
            cameras, [](const Camera* camera) { return camera->GetNode().GetName() == "MainCamera"; });
        const SceneNode& figure =
            enemy.animatorHolder->GetComponentInChildren<EnemyModelSpawner>()->GetNode();
        const auto meshes = figure.GetComponentsInChildren<MeshRenderer>();
        if (meshes.empty()) {
            return std::nullopt;
        }
        return std::ranges::all_of(meshes, [&](const MeshRenderer* mesh) {
            return MaskHasLayer(camera.seenThroughMask, mesh->GetNode().GetLayer());
        });
    }
};

} // namespace tide
