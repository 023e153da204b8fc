#pragma once

#include "game/player/picking/Handlers.h"

namespace tide {

/// Makes a shortcut key tap a button of the interface. So the key works exactly when a finger would: not
/// while the button is hidden, nor under a window or the tutorial's shade, but through the lesson's button
/// where the lesson points at this very one. A key whose button opens a window closes that window again,
/// while it is on top, by tapping the window's own close button, or by pressing it where a list that the
/// window has open lies over it; one whose button switches to a mode that hides it taps `closer`, the control
/// that switches back.
class PressButtonHandler final : public DefaultHandler {
public:
    Ref<SceneNode> button;
    Ref<SceneNode> closer;

    void Handle(const Value& argument) override;
};

} // namespace tide
