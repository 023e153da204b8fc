#pragma once

namespace tide {

struct Gui;

/// The letterbox with both cutscenes, the scripted tutorial's view and the tutor's popup.
void AddTutorialScreens(const Gui& gui);

/// The pace of the cutscenes.
void RegisterCutsceneConfig();

} // namespace tide
