#pragma once

namespace tide {

struct Gui;

/// The day's number and weather, in the HUD's top bar.
void AddDayCounter(const Gui& gui);

} // namespace tide
