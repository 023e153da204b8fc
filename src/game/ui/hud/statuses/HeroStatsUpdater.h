#pragma once

#include "engine/scene/Component.h"
#include "game/data/models/hero/HeroEnums.h"

namespace tide {

class GameProfile;
class HeroStatsBeh;
class InventoryController;

/// Keeps the `HeroStatsBeh` on its node showing the hero's own statuses.
class HeroStatsUpdater final : public Component {
private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStatusWasChanged(HeroStatType type, int oldValue, int newValue);

    Ref<GameProfile> _gameProfile;
    Ref<InventoryController> _inventoryController;
    Ref<HeroStatsBeh> _heroStats;
};

} // namespace tide
