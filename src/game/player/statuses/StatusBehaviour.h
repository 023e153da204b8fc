#pragma once

#include "game/data/models/ModelsFwd.h"

#include <memory>
#include <vector>

namespace tide {

class StatusController;

/// One configured status, with the effects that it has while its value lies in their ranges.
class StatusBehaviour {
public:
    class StatusEffect;

    static constexpr float NO_LIMIT = -1;

    StatusBehaviour(const models::StatusModel& config, StatusController& statusController);
    ~StatusBehaviour();

    [[nodiscard]] HeroStatType GetType() const;
    /// Before any limit.
    [[nodiscard]] int GetMaxValue() const;
    /// The share that this status adds to a change of `statType` by `value`.
    [[nodiscard]] float GetMultiplier(HeroStatType statType, float value) const;
    [[nodiscard]] float GetLimit(HeroStatType statType) const;
    /// The value of the first effect that acts on `statType`, or 0.
    [[nodiscard]] float GetEffectValue(HeroStatType statType) const;

    void Update(float deltaTime);
    void ValueWasUpdated(HeroStatType cause) const;

    /// The smaller of two limits, either of which may be none.
    static float Stricter(float limit, float other);

private:
    const models::StatusModel& _config;
    StatusController& _statusController;
    std::vector<std::unique_ptr<StatusEffect>> _allEffects;
};

} // namespace tide
