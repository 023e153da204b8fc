#pragma once

namespace tide {

struct Gui;

void RegisterFeedTemplates();
/// All that tells the player what has just happened: pick-ups, warnings, damage and wear.
void AddFeeds(const Gui& gui);
void AddMailButton(const Gui& gui);

} // namespace tide
