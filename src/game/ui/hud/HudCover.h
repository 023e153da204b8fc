#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <vector>

namespace tide {

/// Marks a piece of the HUD whose pictures hide the world behind them from the player, as the gauges, the
/// menu and the bar along the edges of the screen do. What comes and goes with the aimed-at enemy, as the
/// weapon button, hides nothing from the aim: the enemy's being aimed at would hide it.
class HudCover final : public Component {
public:
    /// Whether what lies under it is out of the aim's sight too.
    bool hidesFromAim = true;

    /// Whether a point of the screen, in pixels from the bottom left, lies under a picture that a cover
    /// hiding from the aim shows this frame.
    [[nodiscard]] static bool Hides(Vec2 screenPoint);
    /// Where the pictures of every cover are drawn this frame, in pixels from the bottom left, none within
    /// another.
    [[nodiscard]] static std::vector<Rect> ListAreas();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tide
