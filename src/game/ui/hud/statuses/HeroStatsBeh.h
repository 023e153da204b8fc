#pragma once

#include "engine/base/Event.h"
#include "game/core/GameBeh.h"
#include "game/data/models/hero/HeroEnums.h"

#include <optional>
#include <vector>

namespace tide {

class StatusView;

/// A panel of the `StatusView`s that are below its node when it is first used.
class HeroStatsBeh final : public GameBeh {
public:
    Event<> StatChanged;

    void SubscribeStatChanged(const Callback<>& listener) { StatChanged.Add(listener); }
    void UnsubscribeStatChanged(const Callback<>& listener) { StatChanged.Remove(listener); }

    [[nodiscard]] const std::vector<Ref<StatusView>>& GetStats();
    /// Nothing happens for a status that has no view here.
    void SetStat(HeroStatType type, int newValue);
    void AddRangeValues(HeroStatType type, int minValue, int maxValue);
    void HideAll();
    [[nodiscard]] bool HasActiveEffects();

private:
    std::optional<std::vector<Ref<StatusView>>> _stats;
};

} // namespace tide
