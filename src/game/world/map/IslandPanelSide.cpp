#include "game/world/map/IslandPanelSide.h"

#include "engine/canvas/RectTransform.h"
#include "game/ui/controls/MyButton.h"
#include "game/world/map/GlobalMapZoomer.h"
#include "game/world/map/ScenarioIslandUiView.h"

#include <algorithm>

namespace tide {

void IslandPanelSide::ZoomedIn(RectTransform& focused) {
    if (!focused.GetComponent<ScenarioIslandUiView>()) {
        _island = nullptr;
        return;
    }
    _island = &focused.GetNode();
    RectTransform& panel = RectTransform::Of(GetNode());
    const float screen = panel.GetParentRect()->GetRect().size.x;
    const float islandRight = screen / 2 + FindShift(focused) + islandReach;
    StandOnTheLeft(islandRight > screen - margin - panel.GetRect().size.x);
}

void IslandPanelSide::OnLateUpdate() {
    const auto* zoomer = GetComponentInParent<GlobalMapZoomer>();
    if (!_island || (zoomer && zoomer->IsAnimating()) || !IsOnTheIsland()) {
        return;
    }
    const bool wasLeft = _isLeft;
    StandOnTheLeft(!wasLeft);
    if (IsOnTheIsland()) {
        StandOnTheLeft(wasLeft);
    }
}

void IslandPanelSide::StandOnTheLeft(bool isLeft) {
    _isLeft = isLeft;
    RectTransform& panel = RectTransform::Of(GetNode());
    if (isLeft) {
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

bool IslandPanelSide::IsOnTheIsland() const {
    const Rect panel = RectTransform::Of(GetNode()).GetScreenRect();
    const SceneNode& picture = _island->GetComponent<ScenarioIslandUiView>()->button->GetNode();
    for (int index = 0; index < _island->GetChildCount(); ++index) {
        SceneNode& part = _island->GetChild(index);
        if (&part != &picture && part.IsActiveInHierarchy() &&
            RectTransform::Of(part).GetScreenRect().Overlaps(panel)) {
            return true;
        }
    }
    return false;
}

} // namespace tide
