/*
 * Switches toggles on and off, and keeps those of a group exclusive by switching the rivals off
 * before the one that goes on.
 */
#include "engine/canvas/controls/Toggle.h"

namespace tide {

namespace {

/// The other toggles of the group that are on.
std::vector<Toggle*> FindRivals(const Toggle& toggle) {
    const auto* group = toggle.GetComponentInParent<ToggleGroup>();
    std::vector<Toggle*> rivals = group ? group->GetToggles() : std::vector<Toggle*>();
    std::erase_if(rivals, [&](const Toggle* other) { return other == &toggle || !other->IsOn(); });
    return rivals;
}

} // namespace

std::vector<Toggle*> ToggleGroup::GetToggles() const {
    // Inactive toggles count too, so a hidden one does not stay on beside a visible one.
    return GetNode().GetComponentsInChildren<Toggle>(Search::IncludeInactive);
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) {
        return;
    }
    if (isOn) {
        for (Toggle* rival : FindRivals(*this)) {
            rival->SetIsOn(false);
        }
    }
    // This looks up the rivals again, and so silently switches off any that a listener switched on
    // during the loop above.
    SetIsOnWithoutNotify(isOn);
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    if (isOn) {
        for (Toggle* rival : FindRivals(*this)) {
            rival->SetIsOnWithoutNotify(false);
        }
    }
    _isOn = isOn;
    ShowMarks();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const auto* group = GetComponentInParent<ToggleGroup>();
    // False without a group, so a lone toggle can be tapped off again.
    const bool mustStayOn = _isOn && group && !group->allowsSwitchOff;
    if (AcceptsInput() && !mustStayOn) {
        SetIsOn(!_isOn);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMarks();
}

void Toggle::ShowMarks() {
    if (onMark) {
        onMark->SetActive(_isOn);
    }
    if (offMark) {
        offMark->SetActive(!_isOn);
    }
}

} // namespace tide
