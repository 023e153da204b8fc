#include "game/world/triggers/Areas.h"

#include "game/core/utilities/LayerMaskStruct.h"

#include "game/core/processes/WorldClock.h"
#include <algorithm>

namespace tide {

void AreaTriggerSceneObject::OnCreate() {
    CollisionChecker::OnCreate();
    for (const Ref<SceneNode>& activator : additionalActivators) {
        const auto colliders = activator->GetComponentsInChildren<Collider>();
        _allAdditionalColliders.insert(_allAdditionalColliders.end(), colliders.begin(), colliders.end());
    }
}

bool AreaTriggerSceneObject::IsActivator(Collider& collider) const {
    return (activateOnPlayer && collider.GetNode().GetTag() == "Player") ||
           std::ranges::find(_allAdditionalColliders, Ref(collider)) != _allAdditionalColliders.end();
}

void AreaTriggerSceneObject::OnTriggerEnter(Collider& other) {
    if (IsActivator(other)) {
        _triggeredColliders.emplace_back(other);
        SetCanInteract(true);
    }
}

void AreaTriggerSceneObject::OnTriggerExit(Collider& other) {
    if (!IsActivator(other)) {
        return;
    }
    std::erase_if(_triggeredColliders, [&other](const auto& inside) { return !inside || inside == &other; });
    if (_triggeredColliders.empty()) {
        SetCanInteract(false);
    }
}

void AreaTriggerSceneObject::SetCanInteract(bool canInteract) {
    CollisionChecker::SetCanInteract(canInteract);
    if (canInteract) {
        SetState(SceneObjectState::Activated, true);
    } else if (multiUse) {
        SetState(SceneObjectState::Normal, true);
    }
}

void DamageAreaSceneObject::OnTriggerEnter(Collider& other) {
    AreaTriggerSceneObject::OnTriggerEnter(other);
    const Ref handler = other.GetComponentInChildren<DamageHandler>();
    if (!handler || (damageOnlyPlayer && handler->GetNode().GetLayer() != LayerMaskStruct::Player)) {
        return;
    }
    if (std::ranges::find(_activeObjects, handler, &DealDamageInfo::handler) == _activeObjects.end()) {
        _activeObjects.push_back({handler, damagePeriod});
        DealDamage(*handler);
    }
}

void DamageAreaSceneObject::OnTriggerExit(Collider& other) {
    AreaTriggerSceneObject::OnTriggerExit(other);
    const Ref handler = other.GetComponentInChildren<DamageHandler>();
    std::erase_if(_activeObjects,
                  [&handler](const DealDamageInfo& inside) { return inside.handler == handler; });
}

void DamageAreaSceneObject::OnUpdate() {
    // Gathered first, because damage can change the list.
    std::vector<Ref<DamageHandler>> due;
    for (DealDamageInfo& inside : _activeObjects) {
        inside.timeTillDamage -= WorldClock::GetDelta();
        if (inside.timeTillDamage <= 0) {
            inside.timeTillDamage = damagePeriod;
            due.push_back(inside.handler);
        }
    }
    for (const Ref<DamageHandler>& handler : due) {
        if (handler) {
            DealDamage(*handler);
        }
    }
}

} // namespace tide
