/*
 * Reads the screen areas of sufficiently opaque pictures once, in the constructor, and answers
 * from that list alone, so later changes on the canvases need a new object.
 */
#include "game/ui/HidingPictures.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScreenRect.h"

#include <algorithm>
#include <ranges>

namespace tide {

HidingPictures::HidingPictures(const std::vector<const Canvas*>& canvases, float leastAlpha,
                               const std::function<bool(const SceneNode&)>& isAsked) {
    std::vector<CanvasItem> items;
    for (const Canvas* canvas : canvases) {
        if (!canvas->IsOnScreen()) {
            continue;
        }
        items.clear();
        canvas->CollectItems(items);
        for (const CanvasItem& item : items) {
            const auto* image = dynamic_cast<const Image*>(item.graphic);
            const auto* rect = image ? image->GetComponent<RectTransform>() : nullptr;
            // The item's alpha and the picture's own multiply: 0.5 and 0.8 give 0.4, which fails a
            // least of 0.5. The caller's question comes last, only for pictures that passed the
            // rest.
            if (!rect || item.alpha * image->GetDrawnColor().a < leastAlpha || !isAsked(image->GetNode())) {
                continue;
            }
            Rect area = FindScreenRect(*rect, *canvas);
            if (item.clip) {
                // Cuts the area down to the mask, whose corners are first turned into screen
                // pixels to match it.
                area = area.Intersection(Rect::FromCorners(canvas->WorldToScreen({item.clip->GetMin(), 0}),
                                                           canvas->WorldToScreen({item.clip->GetMax(), 0})));
            }
            _areas.push_back(area);
        }
    }
}

bool HidingPictures::LieOver(Vec2 screenPoint) const {
    return std::ranges::any_of(_areas,
                               [screenPoint](const Rect& area) { return area.Contains(screenPoint); });
}

std::vector<Rect> HidingPictures::ListOutermost() const {
    std::vector<Rect> outermost;
    for (std::size_t i = 0; i < _areas.size(); ++i) {
        // If areas 0 and 2 are equal, 0 stays because 2 comes later and does not strictly enclose
        // it, while 2 is dropped because 0 comes earlier.
        const auto isWithinAnother = [this, i](std::size_t j) {
            // Of two alike, the first is kept.
            return j != i && _areas[j].Encloses(_areas[i]) && (j < i || !_areas[i].Encloses(_areas[j]));
        };
        const auto others = std::views::iota(std::size_t{0}, _areas.size());
        if (!_areas[i].IsEmpty() && std::ranges::none_of(others, isWithinAnother)) {
            outermost.push_back(_areas[i]);
        }
    }
    return outermost;
}

} // namespace tide
