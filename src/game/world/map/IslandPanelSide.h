#pragma once

#include "game/world/map/GlobalMapZoomListener.h"

namespace tide {

/// Stands the chosen island's panel in the bottom right corner, or in the bottom left one, above the zoom-out
/// button, when the chart's edge keeps the island so far right of the screen's middle that the panel would
/// lie on its name or its buttons.
class IslandPanelSide final : public GlobalMapZoomListener {
public:
    float margin = 0;      ///< Reference pixels from the screen's edges.
    float leftLift = 0;    ///< From the bottom, on the left.
    float islandReach = 0; ///< From an island's middle to the far side of its name and buttons.

private:
    void ZoomedIn(RectTransform& focused) override;
    void ZoomedOut() override {}
    /// Where the chart, centred close on the island as far as its edges let it, shows the island: reference
    /// pixels right of the screen's middle.
    [[nodiscard]] float FindShift(const RectTransform& island) const;
};

} // namespace tide
