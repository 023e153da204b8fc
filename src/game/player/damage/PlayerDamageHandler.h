#pragma once

#include "game/player/damage/DamageHandler.h"

namespace tide {

class InventoryController;
class StatusChanger;
class StatusController;

/// Turns hits on the hero into lost health and worn equipment. A hero who lies dead takes nothing more: no
/// blow, dose or ailment reaches him, wears his gear or shows.
class PlayerDamageHandler final : public DefaultDamageHandler {
public:
    using DefaultDamageHandler::TakeDamage;
    /// 0 when a protective item has taken the dose.
    int TakeDamage(const AreaDamageInfo& damage) override;
    int TakeDamage(int damage) override;

    [[nodiscard]] int GetCurrentHP() const override;
    [[nodiscard]] int GetMaxHP() const override;
    [[nodiscard]] bool IsAlive() const override { return GetCurrentHP() > 0; }
    void ChangeStatus(HeroStatType statusType, int value) override;

    /// For developers: while set, hits do no damage.
    void SetSmallSharkDamage(bool small) { _overriddenDamage = small; }

private:
    void Construct(Container& container) override;
    bool TryToAbsorb(const AreaDamageInfo& damage);
    int TakeDamageLogic(int damage);

    Ref<StatusController> _statusController;
    Ref<StatusChanger> _statusChanger;
    Ref<InventoryController> _inventoryController;
    bool _overriddenDamage = false;
};

} // namespace tide
