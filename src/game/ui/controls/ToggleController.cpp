/*
 * Recolours the label whenever the toggle changes, listening only while enabled. The toggle is
 * looked up on the node at each use and must be there.
 */
#include "game/ui/controls/ToggleController.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Toggle.h"

namespace tide {

Toggle& ToggleController::GetToggle() const {
    return *Ref(GetComponent<Toggle>());
}

void ToggleController::SetLabelText(std::string_view text) {
    labelText->SetText(text);
}

void ToggleController::OnEnable() {
    GetToggle().onValueChanged.Add({this, &ToggleController::ColorLabel});
    // The toggle may have changed while nothing listened, so the colour is brought up to date at
    // once.
    ColorLabel(GetToggle().IsOn());
}

void ToggleController::OnDisable() {
    GetToggle().onValueChanged.Remove({this, &ToggleController::ColorLabel});
}

void ToggleController::ColorLabel(bool isOn) {
    labelText->SetColor(isOn ? selectedLabelColor : notSelectedLabelColor);
}

} // namespace tide
