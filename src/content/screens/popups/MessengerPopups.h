#pragma once

namespace tide {

struct Gui;

/// The page of a note, and the hero's speech bubble.
void AddMessengerPopups(const Gui& gui);

} // namespace tide
