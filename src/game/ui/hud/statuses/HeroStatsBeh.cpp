/*
 * Hands stat values to the `StatusView`s of the matching type, of which there may be several, and
 * tells listeners when `SetStat` has reached at least one.
 */
#include "game/ui/hud/statuses/HeroStatsBeh.h"

#include "game/ui/hud/statuses/StatusView.h"

#include <algorithm>

namespace tide {

const std::vector<Ref<StatusView>>& HeroStatsBeh::GetStats() {
    // The search runs once and its result is kept. It has to include inactive nodes, because views
    // hide themselves at 0 and would otherwise be missing for good.
    if (!_stats) {
        const auto views = GetNode().GetComponentsInChildren<StatusView>(Search::IncludeInactive);
        _stats.emplace(views.begin(), views.end());
    }
    return *_stats;
}

void HeroStatsBeh::SetStat(HeroStatType type, int newValue) {
    bool isShown = false;
    for (const Ref<StatusView>& view : GetStats()) {
        if (view->statType == type) {
            view->Handle(newValue);
            isShown = true;
        }
    }
    // Raised after the loop, so listeners find every matching view already updated.
    if (isShown) {
        StatChanged.Invoke();
    }
}

void HeroStatsBeh::AddRangeValues(HeroStatType type, int minValue, int maxValue) {
    for (const Ref<StatusView>& view : GetStats()) {
        if (view->statType == type) {
            view->AddRangeValues(minValue, maxValue);
        }
    }
}

void HeroStatsBeh::HideAll() {
    for (const Ref<StatusView>& view : GetStats()) {
        view->GetNode().SetActive(false);
    }
}

bool HeroStatsBeh::HasActiveEffects() {
    return std::ranges::any_of(GetStats(), [](const Ref<StatusView>& view) { return view->IsActive(); });
}

} // namespace tide
