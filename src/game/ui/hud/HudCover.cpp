#include "game/ui/hud/HudCover.h"

#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"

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
    std::vector<Rect> rects;
};
RunLocal<Pictures> pictures;

bool IsInACover(const SceneNode& node) {
    return std::ranges::any_of(*enabledCovers,
                               [&node](const HudCover* cover) { return node.IsWithin(cover->GetNode()); });
}

/// Read once a frame, however many ask.
const std::vector<Rect>& FindPictures() {
    if (pictures->frame == Time::GetFrameCount()) {
        return pictures->rects;
    }
    pictures->frame = Time::GetFrameCount();
    pictures->rects.clear();
    if (enabledCovers->empty()) {
        return pictures->rects;
    }
    std::vector<CanvasItem> items;
    for (const Canvas* canvas : Canvas::GetDrawOrder()) {
        if (canvas->IsOnScreen()) {
            canvas->CollectItems(items);
        }
    }
    for (const CanvasItem& item : items) {
        const auto* image = dynamic_cast<const Image*>(item.graphic);
        const auto* rect = image ? image->GetComponent<RectTransform>() : nullptr;
        const bool isSeen = rect && item.alpha * image->GetDrawnColor().a >= LEAST_SEEN_ALPHA;
        if (isSeen && IsInACover(image->GetNode())) {
            pictures->rects.push_back(rect->GetScreenRect());
        }
    }
    return pictures->rects;
}

} // namespace

bool HudCover::Hides(Vec2 screenPoint) {
    return std::ranges::any_of(FindPictures(),
                               [screenPoint](const Rect& rect) { return rect.Contains(screenPoint); });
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
