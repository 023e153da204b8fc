#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <vector>

namespace tide {

class WorldObjectToCanvasPositionSetter;

/// Lets the hero's speech bubble, shown over a window or popup that hides him, point at no one: while an
/// opaque picture of one lies over his head, the bubble shows no tail and need not stand over him, where it
/// would seem to come from what the window shows there.
class SpeechOverWindows final : public Component {
public:
    Ref<SceneNode> tail;
    /// The layers of the windows and the popups, whose pictures may hide the hero.
    std::vector<Ref<SceneNode>> layers;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void Follow();
    [[nodiscard]] bool IsHeroHidden() const;
    /// Whether a point of the screen, in pixels from the bottom left, lies under an opaque picture of a layer
    /// other than the bubble's own.
    [[nodiscard]] bool IsUnderAWindow(Vec2 screenPoint) const;

    Ref<WorldObjectToCanvasPositionSetter> _setter;
};

} // namespace tide
