#include "game/ui/hud/HudCover.h"

#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "game/ui/HidingPictures.h"

#include <algorithm>
#include <vector>

namespace tide {

namespace {

/// Below it a picture is hardly seen, as while the HUD fades in.
constexpr float LEAST_SEEN_ALPHA = 0.05f;

RunLocal<std::vector<const HudCover*>> enabledCovers;

/// The covers' pictures as drawn in one frame.
struct Pictures {
    std::int64_t frame = -1;
    HidingPictures fromAim;
    HidingPictures all;
};
RunLocal<Pictures> pictures;

bool IsInACover(const SceneNode& node, bool fromAim) {
    return std::ranges::any_of(*enabledCovers, [&node, fromAim](const HudCover* cover) {
        return (cover->hidesFromAim || !fromAim) && node.IsWithin(cover->GetNode());
    });
}

/// Read once a frame, however many ask: those that hide from the aim, and all.
const Pictures& FindPictures() {
    if (pictures->frame != Time::GetFrameCount()) {
        const std::vector<Canvas*> canvases =
            enabledCovers->empty() ? std::vector<Canvas*>{} : Canvas::GetDrawOrder();
        const std::vector<const Canvas*> shown(canvases.begin(), canvases.end());
        pictures->frame = Time::GetFrameCount();
        pictures->fromAim = HidingPictures(shown, LEAST_SEEN_ALPHA,
                                           [](const SceneNode& node) { return IsInACover(node, true); });
        pictures->all = HidingPictures(shown, LEAST_SEEN_ALPHA,
                                       [](const SceneNode& node) { return IsInACover(node, false); });
    }
    return *pictures;
}

} // namespace

bool HudCover::Hides(Vec2 screenPoint) {
    return FindPictures().fromAim.LieOver(screenPoint);
}

std::vector<Rect> HudCover::ListAreas() {
    return FindPictures().all.ListOutermost();
}

void HudCover::OnEnable() {
    enabledCovers->push_back(this);
}

void HudCover::OnDisable() {
    // The last of a run may go after the run's values.
    if (auto* covers = enabledCovers.Peek()) {
        std::erase(*covers, this);
    }
}

} // namespace tide
