#pragma once

#include "game/player/damage/DamageHandler.h"
#include "game/world/objects/CollisionChecker.h"

#include <vector>

namespace tide {

/// An area that becomes `Activated` when the hero, or one of the listed things, stands in it.
class AreaTriggerSceneObject : public CollisionChecker {
public:
    bool activateOnPlayer = false;
    std::vector<Ref<SceneNode>> additionalActivators;

    void SetCanInteract(bool canInteract) override;

protected:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    [[nodiscard]] bool IsActivator(Collider& collider) const;

    std::vector<Ref<Collider>> _allAdditionalColliders;
    std::vector<Ref<Collider>> _triggeredColliders;
};

/// Gas, acid and the like: hurts whatever enters, at once and then periodically.
class DamageAreaSceneObject final : public AreaTriggerSceneObject {
public:
    float damagePeriod = 1; ///< Seconds.
    AreaDamageInfo damageInfo{.player = 10, .items = 2, .protectionItem = 1};
    bool damageOnlyPlayer = false;

    void DealDamage(DamageHandler& handler) const { handler.TakeDamage(damageInfo); }
    [[nodiscard]] InventoryError CanInteract() const override { return InventoryError::None; }

private:
    struct DealDamageInfo {
        Ref<DamageHandler> handler;
        float timeTillDamage = 0;
    };

    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<DealDamageInfo> _activeObjects;
};

} // namespace tide
