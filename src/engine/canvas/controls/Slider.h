#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace tide {

/// A number between two ends, chosen by sliding a handle from left to right.
class Slider final : public Selectable, public IDragHandler {
public:
    /// Its parent is the track that it travels along.
    Link<RectTransform> handle{this, "handle"};
    /// Stretches from its parent's left edge as far as the value.
    Ref<RectTransform> fill;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    /// Only on a change.
    Event<float> onValueChanged;

    [[nodiscard]] float GetValue() const { return _value; }
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override;
    [[nodiscard]] float Limit(float value) const;
    void ShowValue();

    float _value = 0;
};

} // namespace tide
