/*
 * Places the panel in two stages. When an island is focused, its final place is worked out from
 * the chart's size, since the chart has yet to glide there, and a bottom corner is picked from
 * that. After the glide, each late update counts what the panel covers on the screen and tries the
 * corners when the count is not zero. Both stages share the chosen island and the present corner,
 * and do nothing more once the island is cleared.
 */
#include "game/world/map/IslandPanelSide.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Selectable.h"
#include "game/ui/controls/MyButton.h"
#include "game/world/map/GlobalMapZoomer.h"
#include "game/world/map/ScenarioIslandUiView.h"
#include "game/world/map/ScenarioLocationView.h"

#include <algorithm>
#include <array>

namespace tide {

namespace {

// How many other places one of the chosen island's counts for: a corner that covers one of its
// texts scores 3 and loses to a corner that covers two places of other islands.
constexpr int CHOSEN_WEIGHT = 3;

bool IsShown(const SceneNode& node) {
    return node.IsActiveInHierarchy();
}

/// Whether a picture that the player taps in its middle has that middle under the panel.
bool IsMiddleUnder(SceneNode& picture, const Rect& panel) {
    return IsShown(picture) && panel.Contains(RectTransform::Of(picture).GetScreenRect().GetCenter());
}

bool IsUnder(SceneNode& node, const Rect& panel) {
    return IsShown(node) && RectTransform::Of(node).GetScreenRect().Overlaps(panel);
}

/// Whether the part of an island's marker that holds the text, its plate and icons with it, is under the
/// panel.
bool IsTextUnder(const Text* text, const SceneNode& marker, const Rect& panel) {
    if (!text || text->GetText().empty()) {
        return false;
    }
    // Climbs from the text to the marker's direct child that holds it, so that the whole plate is
    // measured and not just the letters.
    SceneNode* part = &text->GetNode();
    while (part->GetParent() && part->GetParent() != &marker) {
        part = part->GetParent();
    }
    return IsUnder(*part, panel);
}

} // namespace

void IslandPanelSide::ZoomedIn(RectTransform& focused) {
    // A focus without an island marker, such as a sea, clears the island, which also stops the
    // checks in OnLateUpdate.
    const auto* marker = focused.GetComponent<ScenarioIslandUiView>();
    if (!marker) {
        _island = nullptr;
        return;
    }
    _island = &focused.GetNode();
    if (islandName) {
        islandName->SetText(marker->title ? marker->title->GetText() : std::string());
    }
    RectTransform& panel = RectTransform::Of(GetNode());
    const float screen = panel.GetParentRect()->GetRect().size.x;
    // Measured from the screen's left edge. On a screen 1000 wide, a shift of 200 and a reach of
    // 100 give 800; with a margin of 20 and a panel 300 wide the panel would begin at 680, so it
    // goes left.
    const float islandRight = screen / 2 + FindShift(focused) + islandReach;
    const bool isLeft = islandRight > screen - margin - panel.GetRect().size.x;
    StandIn(isLeft ? Corner::BottomLeft : Corner::BottomRight);
}

void IslandPanelSide::OnLateUpdate() {
    const auto* zoomer = GetComponentInParent<GlobalMapZoomer>();
    // While the chart glides, the places are still moving under the panel, and a corner picked now
    // could be wrong a moment later.
    if (!_island || (zoomer && zoomer->IsAnimating()) || (zoomer && IsAway(*zoomer))) {
        return;
    }
    int least = CountCovered();
    if (least == 0) {
        return;
    }
    Corner best = _corner;
    for (Corner corner : {Corner::BottomRight, Corner::BottomLeft, Corner::TopLeft, Corner::TopRight}) {
        // CountCovered measures the panel where it stands, so each corner is tried by moving the
        // panel there. The best corner must therefore be set again after the loop.
        StandIn(corner);
        // Only a strictly lower count wins, so on a tie the panel keeps its present corner and
        // does not jump between equal ones.
        if (const int covered = CountCovered(); covered < least) {
            least = covered;
            best = corner;
        }
    }
    StandIn(best);
}

void IslandPanelSide::StandIn(Corner corner) {
    _corner = corner;
    RectTransform& panel = RectTransform::Of(GetNode());
    switch (corner) {
    case Corner::BottomRight:
        panel.Pin(anchor::BOTTOM_RIGHT, {-margin, margin});
        break;
    case Corner::BottomLeft:
        panel.Pin(anchor::BOTTOM_LEFT, {margin, leftLift});
        break;
    case Corner::TopLeft:
        panel.Pin(anchor::TOP_LEFT, {margin, -leftDrop});
        break;
    case Corner::TopRight:
        panel.Pin(anchor::TOP_RIGHT, {-margin, -rightDrop});
        break;
    }
}

float IslandPanelSide::FindShift(const RectTransform& island) const {
    const float screen = RectTransform::Of(GetNode()).GetParentRect()->GetRect().size.x;
    const float chart = island.GetParentRect()->GetRect().size.x;
    // How far the chart can scroll either way before its edge shows. A chart 3000 wide on a screen
    // of 1000 gives 1000, so an island at 1200 ends up 200 right of the middle and one at 600 ends
    // up in the middle. A chart no wider than the screen gives 0.
    const float reach = std::max(0.0f, (chart - screen) / 2);
    const float place = island.GetAnchoredPosition().x;
    return place - std::clamp(place, -reach, reach);
}

bool IslandPanelSide::IsAway(const GlobalMapZoomer& zoomer) const {
    const auto* marker = _island->GetComponent<ScenarioIslandUiView>();
    const Rect view = zoomer.scrollRect->GetRectTransform().GetScreenRect();
    return marker && !RectTransform::Of(marker->button->GetNode()).GetScreenRect().Overlaps(view);
}

int IslandPanelSide::CountCovered() const {
    const Rect panel = RectTransform::Of(GetNode()).GetScreenRect();
    const SceneNode& chart = *_island->GetParent();
    // Buttons already judged by their middle. The last loop leaves them out, or a picture would
    // count again, and for being covered at its edge.
    std::vector<const SceneNode*> pictures;
    int covered = 0;
    for (const ScenarioIslandUiView* island : chart.GetComponentsInChildren<ScenarioIslandUiView>()) {
        if (!IsShown(island->GetNode())) {
            continue;
        }
        pictures.push_back(&island->button->GetNode());
        // What belongs to the chosen island, which the panel describes, matters most.
        const int weight = &island->GetNode() == _island.Get() ? CHOSEN_WEIGHT : 1;
        covered += weight * (IsTextUnder(island->title.Get(), island->GetNode(), panel) +
                             IsTextUnder(island->subtitle.Get(), island->GetNode(), panel) +
                             IsMiddleUnder(island->button->GetNode(), panel));
    }
    for (const ScenarioLocationView* sea : chart.GetComponentsInChildren<ScenarioLocationView>()) {
        pictures.push_back(&sea->button->GetNode());
        covered += IsMiddleUnder(sea->button->GetNode(), panel);
    }
    for (Selectable* button : chart.GetComponentsInChildren<Selectable>()) {
        SceneNode& node = button->GetNode();
        const int weight = node.IsWithin(*_island) ? CHOSEN_WEIGHT : 1;
        // A button that is hidden, or that is in the list above, adds nothing.
        covered += weight * (std::ranges::find(pictures, &node) == pictures.end() && IsUnder(node, panel));
    }
    return covered;
}

} // namespace tide
