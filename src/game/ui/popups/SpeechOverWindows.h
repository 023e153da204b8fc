#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <vector>

namespace tide {

class CanvasGroup;
class WorldObjectToCanvasPositionSetter;

/// Lets the hero's speech bubble, shown over a window or popup that hides him, point at no one: while an
/// opaque picture of one lies over his head, the bubble shows no tail and need not stand over him, where it
/// would seem to come from what the window shows there. So too while he is out of sight, as when building
/// takes the view away from him; and while a piece is then being placed or moved, the bubble is not drawn,
/// since it would stand over the piece in the middle of the view, as if the piece spoke. Its tail points at
/// him, and shows only while he stands near it.
class SpeechOverWindows final : public Component {
public:
    Ref<SceneNode> tail;
    /// Of the bubble, to hide it.
    Ref<CanvasGroup> group;
    /// The layers of the windows and the popups, whose pictures may hide the hero.
    std::vector<Ref<SceneNode>> layers;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void Follow();
    [[nodiscard]] bool IsHeroHidden() const;
    /// Neither his head nor his feet lie on the screen.
    [[nodiscard]] static bool IsHeroOutOfSight();
    /// Whether the hero's crown, which the tail points at, lies near enough to the bubble for a tail: not so
    /// once the view has left him, as building moves it while the bubble stays where it was made in the view.
    [[nodiscard]] bool IsHeroWithinTailReach() const;
    /// Where the piece that the building widget is for is drawn, which the bubble keeps off as it does a
    /// window's controls; none while the widget has no piece.
    [[nodiscard]] static std::vector<Rect> FindPlacedPiece();
    /// The building widget follows a piece being placed or moved.
    [[nodiscard]] static bool IsPlacingAPiece();
    /// Whether a point of the screen, in pixels from the bottom left, lies under an opaque picture of a layer
    /// other than the bubble's own.
    [[nodiscard]] bool IsUnderAWindow(Vec2 screenPoint) const;

    Ref<WorldObjectToCanvasPositionSetter> _setter;
};

} // namespace tide
