#pragma once

#include "engine/input/Key.h"

namespace tide {

class SceneNode;
struct GameplayScene;

/// Adds the hero's spawner to a gameplay scene, with the camera that follows him and the input and pickers
/// that steer him.
void AddHeroAndControls(const GameplayScene& gameplay);

/// Lets one of the keys I, C, O and H tap a button of the HUD.
void SetShortcut(SceneNode& button, Key key);
/// The control that the key taps when its button is hidden by the mode that the button switched to.
void SetShortcutCloser(SceneNode& closer, Key key);

/// The handlers of taps and shortcut keys.
void RegisterHeroControls();

} // namespace tide
