#pragma once

#include "engine/canvas/PointerEvent.h"

namespace tide {

/// Hands the drags on a list's entry to the scroll view around it. Outside one it removes itself.
class DragEvents2ScrollProxy final : public Component,
                                     public IBeginDragHandler,
                                     public IDragHandler,
                                     public IEndDragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Ref<SceneNode> _scrollView; ///< Set while a drag is being passed on.
};

} // namespace tide
