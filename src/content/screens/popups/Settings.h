/*
 * Declares the builders for the settings button and its popup.
 */
#pragma once

namespace tide {

struct Gui;

void AddSettingsButton(const Gui& gui);
void AddSettingsPopup(const Gui& gui);

} // namespace tide
