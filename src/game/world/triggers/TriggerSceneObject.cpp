#include "game/world/triggers/TriggerSceneObject.h"

#include "game/world/objects/BreakInConfig.h"

namespace tide {

using enum SceneObjectState;

void TriggerSceneObject::OnCreate() {
    CollisionChecker::OnCreate();
    multiUse = multiUse || toggle;
}

InventoryError TriggerSceneObject::CanInteract() const {
    const bool isUsed = GetState() == None || (GetState() == Activated && !multiUse);
    return isUsed ? InventoryError::AlreadyUsed : InventoryError::None;
}

InventoryError TriggerSceneObject::Interact() {
    if (GetState() == Normal || GetState() == Opened) {
        SetState(Activated, true);
    } else if (GetState() == Activated && multiUse && toggle) {
        SetState(Normal, true);
    }
    return GetState() == Activated || GetState() == Normal ? InventoryError::None
                                                           : InventoryError::AlreadyUsed;
}

bool TriggerSceneObject::IsActive() const {
    return GetState() == Normal || GetState() == Opened || (GetState() == Activated && multiUse);
}

ItemType TriggerSceneObject::GetInteractionItemType() const {
    return breakInConfig ? ItemType::QuickHands : ItemType{};
}

const BreakInConfig& TriggerSceneObject::GetBreakInConfig() const {
    return BreakInConfig::OrDefault(breakInConfig);
}

} // namespace tide
