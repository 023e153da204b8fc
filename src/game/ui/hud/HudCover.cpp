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
    HidingPictures shown;
};
RunLocal<Pictures> pictures;

bool IsInACover(const SceneNode& node) {
    return std::ranges::any_of(*enabledCovers,
                               [&node](const HudCover* cover) { return node.IsWithin(cover->GetNode()); });
}

/// Read once a frame, however many ask.
const HidingPictures& FindPictures() {
    if (pictures->frame != Time::GetFrameCount()) {
        const std::vector<Canvas*> canvases =
            enabledCovers->empty() ? std::vector<Canvas*>{} : Canvas::GetDrawOrder();
        pictures->frame = Time::GetFrameCount();
        pictures->shown = HidingPictures({canvases.begin(), canvases.end()}, LEAST_SEEN_ALPHA, IsInACover);
    }
    return pictures->shown;
}

} // namespace

bool HudCover::Hides(Vec2 screenPoint) {
    return FindPictures().LieOver(screenPoint);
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
