#pragma once

#include "engine/canvas/CanvasElement.h"

namespace tide {

/// Fades, locks or lets pointers through a node and everything below it. Nested groups add up.
class CanvasGroup final : public CanvasElement {
public:
    float alpha = 1;
    /// When false, controls still stop pointers but do not answer them.
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Draws every picture under it in grey, as a control that cannot be used is drawn.
    bool greyscale = false;
    /// Keeps the colours of what is under it though a group above draws in grey, as the one control that may
    /// still be used.
    bool keepsColour = false;
    /// Draws what is under it at this group's own alpha, however the groups above fade it, as a caption that
    /// stays clear on a faded face.
    bool ignoresFading = false;
};

} // namespace tide
