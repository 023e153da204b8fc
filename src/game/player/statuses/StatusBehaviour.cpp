/*
 * Runs the configured effects of one hero status. The constructor builds an effect object for each
 * known kind, and the public methods pass the question or event to all of them. Effects override
 * only the hooks they need; the defaults are neutral, with no extra share, no limit and no action.
 * Whether an effect acts is decided afresh on each call from the owning status's current value,
 * which is read through the controller.
 */
#include "game/player/statuses/StatusBehaviour.h"

#include "game/data/models/hero/HeroConfig.h"
#include "game/player/statuses/StatusController.h"

#include <algorithm>
#include <cmath>

namespace tide {

/// Something that a status does while its own value lies in a range.
class StatusBehaviour::StatusEffect {
public:
    StatusEffect(const models::StatusEffect& effectInfo, const models::StatusModel& statModel)
        : _effectInfo(effectInfo), _statModel(statModel) {}
    virtual ~StatusEffect() = default;

    /// Null for an unknown kind.
    static std::unique_ptr<StatusEffect> Instantiate(const models::StatusEffect& effectInfo,
                                                     const models::StatusModel& statModel);

    virtual float GetMultiplier(const StatusController&, HeroStatType, float /*value*/) const { return 0; }
    virtual float GetLimit(const StatusController&, HeroStatType) const { return NO_LIMIT; }
    virtual void Update(StatusController&, float /*deltaTime*/) {}
    virtual void ValueWasUpdated(StatusController&, HeroStatType /*cause*/) const {}

protected:
    [[nodiscard]] bool IsInRange(const StatusController& controller) const {
        // The range is tested against the status that owns the effect, not the one it acts on, so
        // one status can drain another while its own value is low.
        return _effectInfo.condition.Contains(controller.GetStatusValue(_statModel.type));
    }
    [[nodiscard]] bool ActsOn(const StatusController& controller, HeroStatType statType) const {
        return statType == _effectInfo.statusApply && IsInRange(controller);
    }

    // Both are references into the configuration, which must outlive the effect and keep its list
    // of effects in place.
    const models::StatusEffect& _effectInfo;
    const models::StatusModel& _statModel;
};

namespace {

// Gives 1, 0 or -1, so a change of zero never matches an effect with a nonzero value.
int SignOf(float value) {
    return (value > 0) - (value < 0);
}

/// Changes its target by so much a second, in whole steps.
class StatusEffect_ChangeStatOverTime final : public StatusBehaviour::StatusEffect {
public:
    using StatusEffect::StatusEffect;

    void Update(StatusController& controller, float deltaTime) override {
        if (!IsInRange(controller)) {
            return;
        }
        // Multipliers are applied as the amount builds up, which is why the result is later handed
        // over as already multiplied; otherwise they would count twice.
        _accumulatedValue +=
            controller.ApplyMultipliers(_effectInfo.statusApply, _effectInfo.value * deltaTime);
        if (const int whole = TruncateToInt(_accumulatedValue); whole != 0) {
            // Only the whole part is spent and the fraction waits for later updates. At -0.5 a
            // second with steps of 0.5 seconds and no multipliers, the sum goes -0.25, -0.5,
            // -0.75, -1; then -1 is applied and 0 remains. The fraction is also kept while the
            // status is out of range.
            _accumulatedValue -= static_cast<float>(whole);
            controller.ChangeStatusAlreadyMultiplied(_effectInfo.statusApply, whole, _statModel.type);
        }
    }

private:
    float _accumulatedValue = 0;
};

/// Scales those changes of its target that have its sign: in full when the owning status is at its maximum.
class StatusEffect_StatChangeMultiplier final : public StatusBehaviour::StatusEffect {
public:
    using StatusEffect::StatusEffect;

    float GetMultiplier(const StatusController& controller, HeroStatType statType,
                        float value) const override {
        if (!ActsOn(controller, statType) || SignOf(value) != SignOf(_effectInfo.value) ||
            _statModel.maxValue <= 0) {
            return 0;
        }
        const auto level = static_cast<float>(controller.GetStatusValue(_statModel.type));
        // Yields the part above 1, scaled by how full the owning status is. A value of -1.5 with
        // the status at 50 of 100 gives 0.5 * 50 / 100 = 0.25 for negative changes, and 0.5 at the
        // full 100. The sign of the configured value only chooses the direction.
        return (std::abs(_effectInfo.value) - 1) * level / static_cast<float>(_statModel.maxValue);
    }
};

/// Kills the hero.
class StatusEffect_Death final : public StatusBehaviour::StatusEffect {
public:
    using StatusEffect::StatusEffect;

    void ValueWasUpdated(StatusController& controller, HeroStatType cause) const override {
        // Keeps no record of earlier calls: each update notice that finds the status in range
        // announces death with the cause it was given.
        if (IsInRange(controller)) {
            controller.AnnounceDeath(cause);
        }
    }
};

/// Holds its target to a share of its maximum.
class StatusEffect_Limit final : public StatusBehaviour::StatusEffect {
public:
    using StatusEffect::StatusEffect;

    float GetLimit(const StatusController& controller, HeroStatType statType) const override {
        return ActsOn(controller, statType) ? _effectInfo.value : StatusBehaviour::NO_LIMIT;
    }

    void ValueWasUpdated(StatusController& controller, HeroStatType) const override {
        // Entering the range changes the limit without changing the target, so the controller is
        // told to apply it now instead of at the target's next change.
        if (IsInRange(controller)) {
            controller.LimitStatus(_effectInfo.statusApply);
        }
    }
};

} // namespace

std::unique_ptr<StatusBehaviour::StatusEffect>
StatusBehaviour::StatusEffect::Instantiate(const models::StatusEffect& effectInfo,
                                           const models::StatusModel& statModel) {
    switch (effectInfo.type) {
    case StatusEffectType::ChangeStatOverTime:
        return std::make_unique<StatusEffect_ChangeStatOverTime>(effectInfo, statModel);
    case StatusEffectType::StatChangeMultiplier:
        return std::make_unique<StatusEffect_StatChangeMultiplier>(effectInfo, statModel);
    case StatusEffectType::Death:
        return std::make_unique<StatusEffect_Death>(effectInfo, statModel);
    case StatusEffectType::StatLimit:
        return std::make_unique<StatusEffect_Limit>(effectInfo, statModel);
    }
    return nullptr;
}

StatusBehaviour::StatusBehaviour(const models::StatusModel& config, StatusController& statusController)
    : _config(config), _statusController(statusController) {
    for (const models::StatusEffect& effectInfo : config.effects) {
        // Kinds that Instantiate does not know are dropped, so the list holds no null and the
        // loops below need no check.
        if (auto effect = StatusEffect::Instantiate(effectInfo, config)) {
            _allEffects.push_back(std::move(effect));
        }
    }
}

// Defined here, where StatusEffect is complete, because destroying the unique pointers needs the
// full type.
StatusBehaviour::~StatusBehaviour() = default;

HeroStatType StatusBehaviour::GetType() const {
    return _config.type;
}

int StatusBehaviour::GetMaxValue() const {
    return _config.maxValue;
}

float StatusBehaviour::GetMultiplier(HeroStatType statType, float value) const {
    float extra = 0;
    for (const auto& effect : _allEffects) {
        // Shares from several effects are added, not multiplied: 0.25 and 0.5 give 0.75.
        extra += effect->GetMultiplier(_statusController, statType, value);
    }
    return extra;
}

float StatusBehaviour::GetLimit(HeroStatType statType) const {
    float limit = NO_LIMIT;
    for (const auto& effect : _allEffects) {
        limit = Stricter(limit, effect->GetLimit(_statusController, statType));
    }
    return limit;
}

float StatusBehaviour::GetEffectValue(HeroStatType statType) const {
    // Reads the configuration directly, so neither the effect's kind nor its range is considered.
    const auto effect = std::ranges::find(_config.effects, statType, &models::StatusEffect::statusApply);
    return effect != _config.effects.end() ? effect->value : 0;
}

void StatusBehaviour::Update(float deltaTime) {
    for (const auto& effect : _allEffects) {
        effect->Update(_statusController, deltaTime);
    }
}

void StatusBehaviour::ValueWasUpdated(HeroStatType cause) const {
    for (const auto& effect : _allEffects) {
        effect->ValueWasUpdated(_statusController, cause);
    }
}

float StatusBehaviour::Stricter(float limit, float other) {
    // A negative number means no limit, while 0 is a real one. From -1 and 0.5 comes 0.5, from 0.5
    // and 0.8 comes 0.5, and from 0.5 and -1 the 0.5 stays. Starting at NO_LIMIT, GetLimit can
    // therefore fold its effects in any order.
    return other >= 0 && (limit < 0 || other < limit) ? other : limit;
}

} // namespace tide
