#pragma once

#include "game/core/toolkit/states/State.h"
#include "game/world/containers/ChestSceneObject.h"

namespace tide {

/// Met once an enemy's body has been searched and has nothing left.
class BodyEmptiedCondition final : public StateTransitionCondition {
public:
    [[nodiscard]] bool IsMet() override {
        const auto* body = GetComponentInChildren<ChestSceneObject>();
        return body && body->CanInteract() == InventoryError::None && !body->HasItems();
    }
};

} // namespace tide
