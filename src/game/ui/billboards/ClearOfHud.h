#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tide {

class CanvasGroup;
class ClearOfHero;
struct Rect;

/// Fades a marker that stands in the world as it nears the edges of the screen, where it would be taken for
/// one of the HUD's buttons, and hides it while it would lie on anything that the HUD, the warning line, the
/// building widget or the panels beside it show, as the target's bar, the widget's tick or a building hint,
/// whose taps it would otherwise take or lose, or on the frame of a window or a popup, from behind which it
/// would peek. It looks once the frame has settled, after the camera, the
/// markers and the widget have moved, so that no drawn frame shows the two together; once clear, the marker
/// fades in again. Faded by an edge to less than half, it takes no tap, and drops to a ghost's faintness, so
/// that it looks as it behaves; it fades on from there. While the hero is dying, it is hidden
/// as the HUD is locked. Its node needs a `CanvasGroup`.
class ClearOfHud final : public Component {
public:
    static constexpr float FADE_SECONDS = 0.2f;
    /// Fainter than this, the marker reads as a ghost, not a control, and takes no tap.
    static constexpr float LEAST_TAPPED_ALPHA = 0.5f;
    /// The most that a marker which takes no tap is drawn at.
    static constexpr float GHOST_ALPHA = 0.25f;
    /// Reference pixels kept between a marker and what the HUD shows, as between a lesson's card or a
    /// building hint and a control, so that the two never read as one.
    static constexpr float ROOM = 10;

    /// The screen boxes, in pixels from the bottom left, of what a marker gives way to, as the canvases
    /// stand now: read afresh at each call.
    static std::vector<Rect> ListHudParts();
    /// Where on the screen, in pixels from the bottom left, the foot of a marker stands clear of the edges.
    static Rect GetClearArea();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Settle();

    /// The layer of the marker that gives way to the hero, if it has one.
    [[nodiscard]] const ClearOfHero* FindClearance() const;
    [[nodiscard]] float FindEdgeAlpha() const;
    [[nodiscard]] bool IsOnHud() const;
    /// The screen box around the children of its node's child that are shown, or an empty one.
    [[nodiscard]] Rect GetShownRect() const;

    Ref<CanvasGroup> _group;
    float _hudAlpha = 1; ///< Nothing while the marker lies on the HUD, and rises again.
};

} // namespace tide
