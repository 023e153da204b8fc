#pragma once

#include "game/world/map/GlobalMapZoomListener.h"

namespace tide {

/// Stands the chosen island's panel in the bottom right corner, or in the bottom left one, above the zoom-out
/// button, when the chart's edge keeps the island so far right of the screen's middle that the panel would
/// lie on its name or its buttons. Once the chart has come to the island, as it is dragged, the panel crosses
/// to the other corner whenever the island's name, warning or buttons come under it there and the other
/// corner leaves them clear.
class IslandPanelSide final : public GlobalMapZoomListener {
public:
    float margin = 0;      ///< Reference pixels from the screen's edges.
    float leftLift = 0;    ///< From the bottom, on the left.
    float islandReach = 0; ///< From an island's middle to the far side of its name and buttons.

private:
    void ZoomedIn(RectTransform& focused) override;
    void ZoomedOut() override { _island = nullptr; }
    void OnLateUpdate() override;

    void StandOnTheLeft(bool isLeft);
    /// Where the chart, centred close on the island as far as its edges let it, shows the island: reference
    /// pixels right of the screen's middle.
    [[nodiscard]] float FindShift(const RectTransform& island) const;
    /// Whether the panel, where it stands, lies on a shown part of the island other than its picture.
    [[nodiscard]] bool IsOnTheIsland() const;

    Ref<SceneNode> _island;
    bool _isLeft = false;
};

} // namespace tide
