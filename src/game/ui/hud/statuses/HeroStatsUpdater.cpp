/*
 * Copies the hero's stats from the profile into the `HeroStatsBeh` when enabled, then passes on
 * single changes until disabled.
 */
#include "game/ui/hud/statuses/HeroStatsUpdater.h"

#include "engine/inject/Container.h"
#include "game/core/events/HeroEvents.h"
#include "game/data/GameProfile.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/ui/hud/statuses/HeroStatsBeh.h"

namespace tide {

void HeroStatsUpdater::Construct(Container& container) {
    _gameProfile = container.Resolve<GameProfile>();
    _inventoryController = container.Resolve<InventoryController>();
    _heroStats = GetComponent<HeroStatsBeh>();
}

void HeroStatsUpdater::OnEnable() {
    GlobalEvents::Hero().StatusWasChanged.AddUnique({this, &HeroStatsUpdater::OnStatusWasChanged});
    // Covers the numeric values from 0 through `ResistHot`, so a type numbered above that gets no
    // value here.
    for (int index = 0; index <= static_cast<int>(HeroStatType::ResistHot); ++index) {
        const auto type = static_cast<HeroStatType>(index);
        _heroStats->SetStat(type, _gameProfile->GetHeroStatByType(type));
    }
    // Has to follow the loop: the range is raised by the value that `SetStat` stored, and
    // `SetStat` would write over the range text.
    if (const models::ItemActionWeapon* weapon = _inventoryController->GetWeapon()) {
        _heroStats->AddRangeValues(HeroStatType::Damage, weapon->damage.min, weapon->damage.max);
    }
}

void HeroStatsUpdater::OnDisable() {
    GlobalEvents::Hero().StatusWasChanged.Remove({this, &HeroStatsUpdater::OnStatusWasChanged});
}

void HeroStatsUpdater::OnStatusWasChanged(HeroStatType type, int, int newValue) {
    _heroStats->SetStat(type, newValue);
}

} // namespace tide
