#pragma once

namespace tide {

struct Gui;

/// The level, the three vital bars and whatever else affects the hero, top left.
void AddStatusGauges(const Gui& gui);
/// Gold and energy, along the top.
void AddCurrencyGauges(const Gui& gui);

} // namespace tide
