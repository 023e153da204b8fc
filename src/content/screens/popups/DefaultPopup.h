#pragma once

namespace tide {

struct Gui;

/// The generic popup, and the configurations that the window manager and `PopupsManager` fill it from.
void AddDefaultPopup(const Gui& gui);

} // namespace tide
