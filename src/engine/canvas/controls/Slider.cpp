/*
 * Turns a value between two bounds into the handle's anchors, and a finger's place along the track
 * back into a value. Presses and drags meet in `OnDrag`, and `SetValue` limits, shows and, on a
 * change, notifies.
 */
#include "engine/canvas/controls/Slider.h"

#include <algorithm>
#include <utility>

namespace tide {

void Slider::SetValue(float value) {
    const float previous = std::exchange(_value, Limit(value));
    ShowValue();
    if (_value != previous) {
        onValueChanged.Invoke(_value);
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const RectTransform* track = handle->GetParentRect();
    const std::optional<Vec2> point = track ? track->ScreenToLocal(event.position) : std::nullopt;
    if (point && AcceptsInput()) {
        const Rect area = track->GetRect();
        // On a track from -100 to 100 with values from 0 to 10, a finger at 50 gives 0.75 and so
        // 7.5.
        SetValue(Lerp(minValue, maxValue, InverseLerp(area.GetMin().x, area.GetMax().x, point->x)));
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Fits the value to the present bounds without notifying.
    _value = Limit(_value);
    ShowValue();
}

float Slider::Limit(float value) const {
    const float stepped = wholeNumbers ? static_cast<float>(RoundToInt(value)) : value;
    // Rounding comes first, so the bounds win: with a maximum of 2.5, 2.9 becomes 3 and then 2.5.
    return std::max(minValue, std::min(stepped, maxValue));
}

void Slider::ShowValue() {
    const float fraction = InverseLerp(minValue, maxValue, _value);
    handle->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
    if (fill) {
        fill->SetAnchors(anchor::BOTTOM_LEFT, {fraction, 1});
    }
}

} // namespace tide
