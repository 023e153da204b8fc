#pragma once

namespace tide {

struct Gui;
class SceneNode;

/// The buttons of the HUD, and the keys, that open the inventory and the craft window.
void AddBagAndCraftButtons(const Gui& gui);
void AddInventoryWindow(const Gui& gui);
void AddCraftWindow(const Gui& gui);
void RegisterCraftTemplates();

/// Gives the hero the camera whose picture the inventory window shows. It faces the figure's front.
void AddPortraitCamera(SceneNode& figure);

} // namespace tide
