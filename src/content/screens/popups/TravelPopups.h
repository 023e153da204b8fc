#pragma once

namespace tide {

struct Gui;

/// The popups that offer a trip, and those that say what it lacks: energy or an item.
void AddTravelPopups(const Gui& gui);

} // namespace tide
