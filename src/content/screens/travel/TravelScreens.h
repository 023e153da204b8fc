#pragma once

#include "content/screens/kit/Widget.h"

namespace tide {

struct Gui;

/// The template of an entry in the list of random islands.
inline constexpr const char* RANDOM_ISLAND_ENTRY = "RandomIslandEntryView";

void RegisterMapMarkers();
void RegisterRandomIslandTemplates();

void AddWorldMap(const Gui& gui);
/// The window with the quests and the random islands.
void AddLogbook(const Gui& gui);
void AddMapButton(const Gui& gui);
/// The two that tell of islands at sea, and the one that leaves an island.
void AddIslandButtons(const Gui& gui);

namespace kit {

/// The logbook's page of random islands.
Widget RandomIslandsPage();

} // namespace kit

} // namespace tide
