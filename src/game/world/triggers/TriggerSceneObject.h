#pragma once

#include "game/world/objects/CollisionChecker.h"
#include "game/world/objects/SceneObjectRoles.h"

namespace tide {

/// A lever or a switch; with search settings, a lock to be broken.
class TriggerSceneObject final : public InteractableSceneObject, public ISearchableSceneObject {
public:
    Ref<BreakInConfig> breakInConfig;
    bool toggle = false; ///< The next use switches it back. A toggle is always `multiUse`.

    [[nodiscard]] InventoryError CanInteract() const override;
    InventoryError Interact() override;
    [[nodiscard]] bool IsActive() const override;
    [[nodiscard]] ItemType GetInteractionItemType() const override;
    [[nodiscard]] const BreakInConfig& GetBreakInConfig() const override;
    void HandleSearch() override { SetState(SceneObjectState::Activated, true); }

private:
    void OnCreate() override;
};

} // namespace tide
