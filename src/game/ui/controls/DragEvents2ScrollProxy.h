#pragma once

#include "engine/canvas/PointerEvent.h"

namespace tide {

class ScrollView;

/// Hands the drags on a list's entry to the scroll view around it, or on a panel that stands over a scroll
/// view to that view. With neither it removes itself.
class DragEvents2ScrollProxy final : public Component,
                                     public IBeginDragHandler,
                                     public IDragHandler,
                                     public IEndDragHandler {
public:
    Ref<ScrollView> scrollView; ///< The view beneath; none for the one around.

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Ref<SceneNode> _scrollView; ///< Set while a drag is being passed on.
};

} // namespace tide
