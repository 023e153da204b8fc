#pragma once

namespace tide {

struct Gui;

/// The looks and actions of the buttons.
void RegisterActionButtons();
/// Fishing, taking by hand and the weapon, in an arc round the interaction button.
void AddActionButtons(const Gui& gui);
void AddPocketButtons(const Gui& gui);

} // namespace tide
