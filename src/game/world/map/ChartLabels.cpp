#include "game/world/map/ChartLabels.h"

#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"

#include <algorithm>

namespace tide {

void ChartLabels::OnLateUpdate() {
    const float step = FADE_PER_SECOND * Time::GetDelta();
    for (ChartLabel* label : viewport->GetNode().GetComponentsInChildren<ChartLabel>()) {
        // A label gives way at once, and comes back by degrees.
        float& alpha = label->fade->alpha;
        alpha = IsClear(RectTransform::Of(label->GetNode())) ? std::min(1.0f, alpha + step) : 0.0f;
        // A button that has given way takes no tap until it is seen again.
        label->fade->blocksRaycasts = label->takesTaps && alpha > 0;
    }
}

bool ChartLabels::IsClear(const RectTransform& label) const {
    const Rect rect = label.GetScreenRect();
    if (rect.Intersection(viewport->GetScreenRect()) != rect) {
        return false;
    }
    return std::ranges::none_of(overlays, [&rect](const Ref<RectTransform>& overlay) {
        return overlay && overlay->GetNode().IsActiveInHierarchy() && overlay->GetScreenRect().Overlaps(rect);
    });
}

} // namespace tide
