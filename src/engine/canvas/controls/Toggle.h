#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace tide {

class Toggle;

/// Keeps at most one of the toggles below its node on.
class ToggleGroup final : public Component {
public:
    /// Whether a tap may switch off the toggle that is on.
    bool allowsSwitchOff = false;

    [[nodiscard]] std::vector<Toggle*> GetToggles() const;
};

/// A control that a tap switches on or off.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    /// Active only while the toggle is on, and only while it is off.
    Ref<SceneNode> onMark;
    Ref<SceneNode> offMark;

    /// Only on a change. The toggle that goes off is told before the one that goes on.
    Event<bool> onValueChanged;

    [[nodiscard]] bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void ShowMarks();

    bool _isOn = false;
};

} // namespace tide
