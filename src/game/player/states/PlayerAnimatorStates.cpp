/*
 * Drives layer weights and parameters of the hero's animator from what the interaction monitor
 * reports. The base class finds the monitor in the scene and, through it, the animator holder, and
 * keeps both for later calls. The fishing behaviour reads them on update, the cinematic one when
 * its state ends.
 */
#include "game/player/states/PlayerAnimatorStates.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "game/core/utilities/Randomizer.h"
#include "game/fx/AnimatorHolder.h"
#include "game/player/PlayerInteractionMonitor.h"

namespace tide {

namespace {

constexpr AnimatorKey CURR_CINEMATIC_ANIM{"CurrCinematicAnim"};
constexpr AnimatorKey MOVE_SPEED{"MoveSpeed"};
constexpr AnimatorKey STOP_CINEMATIC{"StopCinematic"};

constexpr int CINEMATIC_PICKS = 100;
// Speeds up to this count as standing: 0.0005 does, 0.01 does not.
constexpr float STANDING_SPEED = 0.001f;

} // namespace

int PlayerAnimatorStateBase::GetCurrLayerIndex(const Animator& animator) const {
    return animator.GetLayerIndex(GetLayerName());
}

PlayerInteractionMonitor* PlayerAnimatorStateBase::GetMonitor() {
    // The search is repeated on later calls until it succeeds, so a behaviour may run before the
    // monitor exists.
    if (!_monitor) {
        _monitor = Scenes::FindComponent<PlayerInteractionMonitor>();
    }
    return _monitor.Get();
}

AnimatorHolder* PlayerAnimatorStateBase::GetAnimatorHolder() {
    // GetMonitor must come before the use of _monitor in this condition, since it is what fills
    // the field.
    if (!_animatorHolder && GetMonitor() && _monitor->GetPlayerTrm()) {
        _animatorHolder = _monitor->GetPlayerTrm()->GetComponentInChildren<AnimatorHolder>();
    }
    return _animatorHolder.Get();
}

void PlayerFishingBehaviour::OnStateUpdate(Animator& animator, int layerIndex) {
    AnimatorHolder* holder = GetAnimatorHolder();
    // Acts only when called for its own layer, so the weight of another layer is left alone.
    if (holder && GetMonitor() && layerIndex == GetCurrLayerIndex(animator)) {
        holder->SetLayerWeight(layerIndex, GetMonitor()->IsFishingInProgress() ? 1.0f : 0.0f);
    }
}

void PlayerCinematicBeh::OnStateExit(Animator& animator, int) {
    // Written on every exit, so a stop set while the hero was busy is cleared once he is idle.
    animator.SetBool(STOP_CINEMATIC, ShouldStop(animator));
    animator.SetInteger(CURR_CINEMATIC_ANIM, Randomizer::Range(0, CINEMATIC_PICKS));
}

bool PlayerCinematicBeh::ShouldStop(const Animator& animator) {
    const PlayerInteractionMonitor* monitor = GetMonitor();
    // Without a monitor the hero's state is unknown, and the animations are stopped.
    return !monitor || animator.GetFloat(MOVE_SPEED) > STANDING_SPEED || monitor->IsPlayerInWater() ||
           monitor->IsFishingInProgress() || monitor->IsHookingInProgress() || monitor->IsDead();
}

} // namespace tide
