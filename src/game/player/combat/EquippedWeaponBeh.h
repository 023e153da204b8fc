#pragma once

#include "game/data/models/items/ItemEnums.h"
#include "game/player/outfit/EquippedItemBeh.h"

namespace tide {

class Template;

/// A weapon's model: sets the hero's grip, and shows the flash and the projectile of a shot.
class EquippedWeaponBeh final : public EquippedItemBeh {
public:
    static constexpr const char* HAS_2Hand = "Has2Hand";

    float attackHeight = 1; ///< Where the projectile strikes, above the target's node.
    Ref<Template> bullet;
    Ref<SceneNode> bulletMount; ///< Where it waits to be loosed; the weapon's own node unless set.
    Ref<SceneNode> shootEffect;
    float shootDelay = 0; ///< Seconds.
    float shootEffectDelay = 0;
    AttackAnimationId animationId = AttackAnimationId::Fist;

    void Init(IEquippedItemBeh& holder) override;
    void Attached(SceneNode& pivot) override;
    void Clear() override;

    /// `delay` is the seconds until the hit.
    void AttackTarget(SceneNode& target, float delay);

private:
    [[nodiscard]] bool IsInHand() const;
    void SetAnimatorFlag(bool isOn) const;
    void Flash() const;
    /// Runs apart from the weapon, which may be put away meanwhile. It ends when anything it needs is gone.
    static Routine Shoot(Ref<EquippedWeaponBeh> weapon, Ref<SceneNode> shot, Ref<SceneNode> target,
                         float delay);
};

} // namespace tide
