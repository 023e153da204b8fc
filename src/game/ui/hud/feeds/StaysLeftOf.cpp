/*
 * Each late update measures how far the node, put back where it was laid out, reaches past the
 * others' leftmost visible graphic less the gap, and shifts it left by that much.
 */
#include "game/ui/hud/feeds/StaysLeftOf.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"

#include <algorithm>

namespace tide {

void StaysLeftOf::OnLateUpdate() {
    RectTransform& own = RectTransform::Of(GetNode());
    if (!_laidOut) {
        _laidOut = own.GetAnchoredPosition();
    }
    // Measured from its shifted place, the node would show no overlap and jump back the next
    // frame.
    own.SetAnchoredPosition(*_laidOut);
    const std::optional<float> othersLeft = FindOthersLeft();
    if (!othersLeft) {
        return;
    }
    const float scale = Canvas::GetScaleFactor();
    // At scale 2 and gap 10, a right edge at 820 against others from 800 overlaps by 820 - 780 =
    // 40 pixels, or 20 canvas units.
    const float overlap = own.GetScreenRect().GetMax().x - (*othersLeft - gap * scale);
    if (overlap > 0 && scale > 0) {
        own.SetAnchoredPosition(*_laidOut - Vec2(overlap / scale, 0));
    }
}

std::optional<float> StaysLeftOf::FindOthersLeft() const {
    std::optional<float> left;
    for (const Ref<RectTransform>& other : others) {
        if (!other || !other->GetNode().IsActiveInHierarchy()) {
            continue;
        }
        for (const Graphic* graphic : other->GetNode().GetComponentsInChildren<Graphic>()) {
            // A fully transparent graphic claims no room.
            if (graphic->IsActiveAndEnabled() && graphic->GetDrawnColor().a > 0) {
                const float x = graphic->GetRectTransform().GetScreenRect().GetMin().x;
                left = left ? std::min(*left, x) : x;
            }
        }
    }
    return left;
}

} // namespace tide
