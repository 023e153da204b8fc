#pragma once

namespace tide {

struct Gui;

void AddDeathWindow(const Gui& gui);

} // namespace tide
