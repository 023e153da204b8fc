#pragma once

namespace tide {

struct Gui;

/// The looks and actions of the buttons.
void RegisterActionButtons();
/// The interaction button, and in an arc round it fishing, taking by hand and the weapon.
void AddActionButtons(const Gui& gui);
void AddPocketButtons(const Gui& gui);

} // namespace tide
