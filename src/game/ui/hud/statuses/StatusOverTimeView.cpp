/*
 * Writes a rate per second for one status. Health is measured from the changes that
 * `StatusController` reports, while other statuses show their behaviour's effect value after
 * multipliers, refreshed in every late update.
 */
#include "game/ui/hud/statuses/StatusOverTimeView.h"

#include "engine/base/Time.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/player/statuses/StatusBehaviour.h"
#include "game/player/statuses/StatusController.h"

namespace tide {

void StatusOverTimeView::Construct(Container& container) {
    _statusController = container.Resolve<StatusController>();
}

void StatusOverTimeView::OnCreate() {
    _prevTime = Time::GetGameTime();
    _text = GetComponentInChildren<Text>();
    _text->SetText("0");
    const StatusBehaviour* behaviour = _statusController->GetStatusBehaviour(statType);
    // A status without a behaviour starts from a rate of 0.
    _effectDefaultValue = behaviour ? behaviour->GetEffectValue(statType) : 0;
}

void StatusOverTimeView::OnEnable() {
    _statusController->StatValueModified.Add({this, &StatusOverTimeView::OnStatValueModified});
}

void StatusOverTimeView::OnDisable() {
    if (_statusController) { // The services go first when the game quits.
        _statusController->StatValueModified.Remove({this, &StatusOverTimeView::OnStatValueModified});
    }
}

void StatusOverTimeView::OnLateUpdate() {
    if (statType != HeroStatType::Health) {
        ShowRate(_statusController->ApplyMultipliers(statType, _effectDefaultValue));
    }
}

void StatusOverTimeView::OnStatValueModified(HeroStatType type, int change, int, HeroStatType cause) {
    // Health changes caused by Health itself neither show a rate nor move `_prevTime`.
    if (type == HeroStatType::Health && cause == HeroStatType::Health) {
        return;
    }
    // This runs on changes of other statuses too, so the rate can return to 0 when bleeding stops,
    // without waiting for a health change. If the change is one of health, the rate written below
    // replaces the 0.
    if (statType == HeroStatType::Health && IsHealed()) {
        _text->SetText("0");
    }
    if (type == statType) {
        const double now = Time::GetGameTime();
        // Stores the new time while using the old one. The interval counts as at least one second:
        // a change of -6 after 3 seconds shows -2.00, and after 0.2 seconds -6.00.
        ShowRate(static_cast<float>(change / std::max(now - std::exchange(_prevTime, now), 1.0)));
    }
}

bool StatusOverTimeView::IsHealed() const {
    using enum HeroStatType;
    const auto value = [this](HeroStatType type) { return _statusController->GetStatusValue(type); };
    return value(Bleeding) + value(HardBleeding) <= 0 && value(Water) > 0 && value(Food) > 0;
}

void StatusOverTimeView::ShowRate(float perSecond) {
    _text->SetText(FormatText("{0:F2}", perSecond));
}

} // namespace tide
