/*
 * Sizes the content of a scroll view: its preferred length along an axis that scrolls, the view's
 * room along the other.
 */
#include "engine/canvas/controls/ScrollLayout.h"

#include "engine/canvas/controls/ScrollView.h"

namespace tide {

SizeWish ScrollLayout::Measure(Axis2D axis) const {
    const SizeWish wish = MeasureAbreast(axis);
    // Along a scrolling axis only the preferred length is passed on; the other wishes keep their
    // defaults.
    return Scrolls(axis) ? SizeWish{.preferred = wish.preferred} : wish;
}

void ScrollLayout::Arrange(Axis2D axis) {
    for (RectTransform* content : GetItems()) {
        content->SetAnchors(anchor::TOP_LEFT, anchor::TOP_LEFT).SetPivot(anchor::TOP_LEFT);
        content->Resize(axis, Scrolls(axis) ? Layout::Measure(*content, axis).preferred : GetRoom(axis));
    }
}

bool ScrollLayout::Scrolls(Axis2D axis) const {
    const auto* view = GetComponent<ScrollView>();
    // Without a `ScrollView` beside it, neither axis scrolls.
    return view && (axis == HORIZONTAL ? view->horizontal : view->vertical);
}

} // namespace tide
