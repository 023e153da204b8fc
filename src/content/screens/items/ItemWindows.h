#pragma once

#include "engine/base/Math.h"

namespace tide {

struct Gui;
class SceneNode;

/// The buttons of the HUD, and the keys, that open the inventory and the craft window.
void AddBagAndCraftButtons(const Gui& gui);
void AddInventoryWindow(const Gui& gui);
void AddCraftWindow(const Gui& gui);
void RegisterCraftTemplates();

/// Gives the hero the camera whose picture the inventory window shows. It faces the figure's front, from
/// where it frames him standing on the picture's deck.
SceneNode& AddPortraitCamera(SceneNode& figure);
/// The camera's place for a figure whose origin is this far over his soles: a swimmer's is at the surface,
/// and the camera goes down with him, so that the picture shows him whole and not sunk into its deck.
Vec3 GetPortraitCameraPlace(float originOverSoles);

} // namespace tide
