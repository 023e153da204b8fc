#pragma once

#include "game/world/map/GlobalMapZoomListener.h"

namespace tide {

class GlobalMapZoomer;
class Text;

/// Stands the chosen island's panel in a corner of the screen where it covers none of the chart's places:
/// at first in the bottom right corner, or in the bottom left one, above the zoom-out button, when the
/// chart's edge keeps the island so far right of the screen's middle that the panel would lie on its name or
/// its buttons. Once the chart has come to rest, and as it is dragged, the panel moves to the corner that
/// covers the fewest of the places that the player taps or reads: the islands' names, warnings and buttons,
/// the middle of each island's and mooring's picture, and the raft. While the island is dragged out of view
/// the panel holds its corner, as nothing of its island is left to keep clear. It also names the island it
/// describes.
class IslandPanelSide final : public GlobalMapZoomListener {
public:
    float margin = 0;      ///< Reference pixels from the screen's edges.
    float leftLift = 0;    ///< From the bottom, on the left.
    float leftDrop = 0;    ///< From the top, on the left.
    float rightDrop = 0;   ///< From the top, on the right.
    float islandReach = 0; ///< From an island's middle to the far side of its name and buttons.
    Link<Text> islandName{this, "islandName"};

private:
    enum class Corner { BottomRight, BottomLeft, TopLeft, TopRight };

    void ZoomedIn(RectTransform& focused) override;
    void ZoomedOut() override { _island = nullptr; }
    void OnLateUpdate() override;

    void StandIn(Corner corner);
    /// Where the chart, centred close on the island as far as its edges let it, shows the island: reference
    /// pixels right of the screen's middle.
    [[nodiscard]] float FindShift(const RectTransform& island) const;
    /// Whether no part of the island's picture is in the chart's view.
    [[nodiscard]] bool IsAway(const GlobalMapZoomer& zoomer) const;
    /// How many of the chart's places the panel, where it stands, covers.
    [[nodiscard]] int CountCovered() const;

    Ref<SceneNode> _island;
    Corner _corner = Corner::BottomRight;
};

} // namespace tide
