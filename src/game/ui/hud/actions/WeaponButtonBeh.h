#pragma once

#include "game/ui/hud/actions/BaseActionButton.h"

#include <memory>

namespace tide {

class EnemyLogic;
class InventoryController;
class UpdateProcessHelper;

namespace records {
class ItemInSlot;
} // namespace records

/// Strikes the enemy in focus, again and again while it is held. It shows the weapon and its wear.
class WeaponButtonBeh final : public BaseActionButton {
public:
    float cooldown = 1.5f; ///< Seconds between bare-handed strikes.
    Link<Image> durabilityProgress{this, "durabilityProgress"};

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    Routine ResumeHolds();

    /// Shows what the hero strikes with now: the weapon he wears, or his fist while he wears none or swims.
    void Refresh();
    void OnSlotUpdated(const std::shared_ptr<records::ItemInSlot>& stack);
    void SetInWater(bool isInWater);
    void OnClick();
    void OnButtonDown();
    void OnButtonUp();
    void StrikeWhenReady();
    void OnPlayerAttacked();

    Ref<InventoryController> _inventoryController;
    Ref<EnemyLogic> _enemyLogic;
    std::shared_ptr<UpdateProcessHelper> _updater;
    bool _inWater = false;
};

} // namespace tide
