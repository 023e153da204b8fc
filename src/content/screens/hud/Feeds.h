#pragma once

namespace tide {

struct Gui;

void RegisterFeedTemplates();
/// All that tells the player what has just happened: pick-ups, warnings, damage, wear and mail.
void AddFeeds(const Gui& gui);

} // namespace tide
