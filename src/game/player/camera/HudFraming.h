#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <vector>

namespace tide {

class Camera;

/// Something the camera keeps clear of the HUD, as it would be drawn on the screen, in pixels from the bottom
/// left, and how much it matters against the others.
struct FramedThing {
    Rect drawn;
    float weight = 1;
};

/// The shift of the whole picture, in pixels, no longer than `reach` either way, that leaves the things as
/// little under the covers and beyond the screen as may be, and of those the shortest and the nearest to the
/// `last` one chosen.
[[nodiscard]] Vec2 FindFramingShift(const std::vector<FramedThing>& things, const std::vector<Rect>& covers,
                                    const Rect& screen, Vec2 reach, Vec2 last = Vec2(0));

/// Turns the scene's camera a little aside from its look point, when the hero, what he fights or what the
/// camera is sent to would stand under the HUD's gauges, bar, menus or buttons, so that they stand clear of
/// them; otherwise the camera looks at its look point itself. It keeps the camera's angle and distance, and
/// the look point's glide after its target: only where the camera stands about it moves.
class HudFraming final : public Component {
private:
    void Construct(Container& container) override;
    /// From the look point to what the camera looks at.
    [[nodiscard]] Vec3 Frame(const SceneNode& target, Vec3 lookPoint, Vec3 offset);
    /// What to keep clear as it would be drawn by the camera moved by `move`.
    [[nodiscard]] std::vector<FramedThing> ListKept(const Camera& camera, const SceneNode& target,
                                                    Vec3 move) const;
    /// The figures of the living creatures that attack the hero, that he aims at, or that stand by him.
    [[nodiscard]] std::vector<const SceneNode*> ListFoes(const SceneNode* hero) const;

    Vec2 _lastShift{0};
};

} // namespace tide
