#pragma once

namespace tide {

struct Gui;

/// The card that stands in for a rewarded video.
void AddAdCard(const Gui& gui);

} // namespace tide
