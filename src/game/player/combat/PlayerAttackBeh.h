#pragma once

#include "engine/scene/Component.h"
#include "game/core/messages/CombatMessages.h"

#include <optional>

namespace tide {

class AnimatorHolder;
class InventoryController;
class IslandsController;
class Outfit;

/// Shows the hero's strike each time it is enabled: draws the weapon, swings it and lets it shoot.
class PlayerAttackBeh final : public Component {
public:
    static constexpr const char* DEFAULT_ATTACK = "Attack";

    Link<AnimatorHolder> animatorHolder{this, "animatorHolder"};

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] const char* ChooseTrigger() const;

    Ref<Outfit> _outfit;
    Ref<IslandsController> _islandsController;
    Ref<InventoryController> _inventoryController;
    MessageToken _token;
    std::optional<PlayerAttackedEventArgs> _playerAttackedInfo; ///< The strike that has yet to be shown.
};

} // namespace tide
