#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace tide {

/// Marks a piece of the HUD whose pictures hide the world behind them from the player, as the gauges, the
/// menu and the bar along the edges of the screen do. What comes and goes with the aimed-at enemy, as the
/// weapon button and the target's bar, is no cover: the enemy's being aimed at would hide it.
class HudCover final : public Component {
public:
    /// Whether a point of the screen, in pixels from the bottom left, lies under a picture that a cover shows
    /// this frame.
    [[nodiscard]] static bool Hides(Vec2 screenPoint);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tide
