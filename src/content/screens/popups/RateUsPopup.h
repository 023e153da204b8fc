#pragma once

namespace tide {

struct Gui;

void AddRateUsPopup(const Gui& gui);

} // namespace tide
