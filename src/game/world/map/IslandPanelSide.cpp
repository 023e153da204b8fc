#include "game/world/map/IslandPanelSide.h"

#include "engine/canvas/RectTransform.h"
#include "game/world/map/ScenarioIslandUiView.h"

#include <algorithm>

namespace tide {

void IslandPanelSide::ZoomedIn(RectTransform& focused) {
    if (!focused.GetComponent<ScenarioIslandUiView>()) {
        return;
    }
    RectTransform& panel = RectTransform::Of(GetNode());
    const float screen = panel.GetParentRect()->GetRect().size.x;
    const float islandRight = screen / 2 + FindShift(focused) + islandReach;
    if (islandRight > screen - margin - panel.GetRect().size.x) {
        panel.Pin(anchor::BOTTOM_LEFT, {margin, leftLift});
    } else {
        panel.Pin(anchor::BOTTOM_RIGHT, {-margin, margin});
    }
}

float IslandPanelSide::FindShift(const RectTransform& island) const {
    const float screen = RectTransform::Of(GetNode()).GetParentRect()->GetRect().size.x;
    const float chart = island.GetParentRect()->GetRect().size.x;
    const float reach = std::max(0.0f, (chart - screen) / 2);
    const float place = island.GetAnchoredPosition().x;
    return place - std::clamp(place, -reach, reach);
}

} // namespace tide
