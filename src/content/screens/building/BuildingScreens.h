#pragma once

namespace tide {

struct Gui;

/// The HUD's button that opens the construction store.
void AddBuildButton(const Gui& gui);

/// The construction store, which takes the place of most of the HUD while the player builds; the widget; and
/// the hints.
void AddBuildingPanels(const Gui& gui);

/// The store's entry and the hint's bubble.
void RegisterBuildingTemplates();

} // namespace tide
