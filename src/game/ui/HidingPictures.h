#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <vector>

namespace tide {

class Canvas;
class SceneNode;

/// The pictures of some canvases that hide from the player what lies behind them, as the HUD's and the
/// windows' do, read once and then asked of any point of the screen. A picture hides where it is drawn,
/// within the masks above it, when it is at least as opaque as asked and its node is one asked about; the
/// canvases that stand in the world are passed over.
class HidingPictures {
public:
    HidingPictures() = default;
    HidingPictures(const std::vector<const Canvas*>& canvases, float leastAlpha,
                   const std::function<bool(const SceneNode&)>& isAsked);

    /// Whether a point of the screen, in pixels from the bottom left, lies under any of them.
    [[nodiscard]] bool LieOver(Vec2 screenPoint) const;
    /// Where they are drawn, in pixels from the bottom left, none of them within another.
    [[nodiscard]] std::vector<Rect> ListOutermost() const;

private:
    std::vector<Rect> _areas; ///< On the screen, in pixels from the bottom left.
};

} // namespace tide
