/*
 * Ties a weapon's model to its holder's attack event and animator, from Init until Clear. An
 * attack lowers the grip, times the flash and hands any projectile to a routine, which waits out
 * shootDelay, restores the grip and spends the rest of the delay in flight. Weapon, projectile and
 * target may each vanish between frames, so the routine tests them again after a wait.
 */
#include "game/player/combat/EquippedWeaponBeh.h"

#include "engine/scene/Template.h"
#include "game/core/TimedRoutines.h"
#include "game/core/processes/WorldClock.h"
#include "game/player/outfit/Outfit.h"

namespace tide {

namespace {

constexpr float STUCK_SECONDS = 2;

} // namespace

void EquippedWeaponBeh::Init(IEquippedItemBeh& holder) {
    EquippedItemBeh::Init(holder);
    holder.OnTargetAttacked.AddUnique({this, &EquippedWeaponBeh::AttackTarget});
}

void EquippedWeaponBeh::Attached(SceneNode& pivot) {
    EquippedItemBeh::Attached(pivot);
    SetAnimatorFlag(true);
}

void EquippedWeaponBeh::Clear() {
    if (_holder) {
        _holder->OnTargetAttacked.Remove({this, &EquippedWeaponBeh::AttackTarget});
    }
    SetAnimatorFlag(false);
    EquippedItemBeh::Clear();
}

void EquippedWeaponBeh::AttackTarget(SceneNode& target, float delay) {
    if (!IsInHand()) {
        return;
    }
    SetAnimatorFlag(false);
    if (bullet) {
        SceneNode& shot = bullet->Instantiate({.parent = bulletMount ? bulletMount.Get() : &GetNode()});
        TimedRoutines::GetInstance().StartRoutine(Shoot(this, shot, target, delay));
    }
    if (shootEffect) {
        Flash();
    }
}

bool EquippedWeaponBeh::IsInHand() const {
    return _pivotName == Outfit::PIVOT_RIGHT_HAND;
}

void EquippedWeaponBeh::SetAnimatorFlag(bool isOn) const {
    if (!_holder) {
        return;
    }
    // Only ShotRifle has a flag to set; the other animations reset the animator's weapons whatever
    // `isOn` says.
    if (animationId == AttackAnimationId::ShotRifle) {
        _holder->SetAnimatorWeaponsBool(HAS_2Hand, isOn && IsInHand());
    } else {
        _holder->ResetAnimatorWeapons();
    }
}

void EquippedWeaponBeh::Flash() const {
    SceneNode& effect = shootEffect->SetActive(false);
    TimedRoutines::Wait(shootEffectDelay, {&effect, [&effect] { effect.SetActive(true); }});
}

Routine EquippedWeaponBeh::Shoot(Ref<EquippedWeaponBeh> weapon, Ref<SceneNode> shot, Ref<SceneNode> target,
                                 float delay) {
    // A delay of 0.8 with a shootDelay of 0.3 leaves 0.5 seconds of flight. With nothing left, the
    // projectile is destroyed unflown.
    const float flightSeconds = delay - weapon->shootDelay;
    for (float drawn = 0; weapon && drawn < weapon->shootDelay; drawn += WorldClock::GetDelta()) {
        co_await NextFrame{};
    }
    if (weapon) {
        weapon->SetAnimatorFlag(true);
    }
    // Read after the draw, since the projectile moves with its mount until then.
    const Vec3 start = shot ? shot->GetPosition() : Vec3();
    for (float flown = 0; flightSeconds > 0 && weapon && shot && target; flown += WorldClock::GetDelta()) {
        // Taken anew each frame, so the flight follows a moving target.
        const Vec3 goal = target->GetPosition() + axis::UP * weapon->attackHeight;
        shot->SetParent(nullptr);
        shot->SetPosition(Lerp(start, goal, flown / flightSeconds)).LookAlong(goal - start);
        if (flown >= flightSeconds) {
            // From here it moves along with the target it struck.
            shot->SetParent(target.Get());
            co_await WaitSeconds{STUCK_SECONDS};
            break;
        }
        co_await NextFrame{};
    }
    if (shot) {
        shot->Destroy();
    }
}

} // namespace tide
