/*
 * Picks the target node as a drag begins and sends the later moves and the end to that same node,
 * without searching again.
 */
#include "game/ui/controls/DragEvents2ScrollProxy.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/controls/ScrollView.h"

#include <utility>

namespace tide {

void DragEvents2ScrollProxy::OnBeginDrag(const PointerEvent& event) {
    const auto* view = scrollView ? scrollView.Get() : GetComponentInParent<ScrollView>();
    if (!view) {
        Destroy();
        return;
    }
    _scrollView = view->GetNode();
    EventSystem::Send(_scrollView.Get(), &IBeginDragHandler::OnBeginDrag, event);
}

void DragEvents2ScrollProxy::OnDrag(const PointerEvent& event) {
    EventSystem::Send(_scrollView.Get(), &IDragHandler::OnDrag, event);
}

void DragEvents2ScrollProxy::OnEndDrag(const PointerEvent& event) {
    // The target is cleared before the end is sent, so a handler running then finds no drag still
    // being passed on.
    EventSystem::Send(std::exchange(_scrollView, nullptr).Get(), &IEndDragHandler::OnEndDrag, event);
}

} // namespace tide
