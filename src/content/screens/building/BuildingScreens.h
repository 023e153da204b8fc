#pragma once

#include "engine/base/Geometry.h"

namespace tide {

/// From the building widget's middle to the far edges of its row of buttons and of the repair panel above it,
/// in canvas units: the piece is kept so far inside the screen, and the widget with it.
inline constexpr Vec2 WIDGET_REACH{360, 300};

/// The room that the store leaves over the raft for the marks' faces, in canvas units from the foot and from
/// the top of the screen: above its panel, its tabs and its hint, below the top bar, with room to spare
/// between them and a face.
inline constexpr float STORE_ROOM_FLOOR = 500;
inline constexpr float STORE_ROOM_CEILING = 160;

struct Gui;

/// The HUD's button that opens the construction store.
void AddBuildButton(const Gui& gui);

/// The construction store, which takes the place of most of the HUD while the player builds; the widget; and
/// the hints.
void AddBuildingPanels(const Gui& gui);

/// The store's entry and the hint's bubble.
void RegisterBuildingTemplates();

} // namespace tide
