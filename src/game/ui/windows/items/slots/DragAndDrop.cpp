/*
 * Moves an item view with the finger and reports where it is released. While dragged, the view
 * hangs under the canvas instead of its slot, and a routine watches that the slot is still there
 * and visible. The end of the drag and that routine both lead to ReturnHome, which acts once per
 * drag.
 */
#include "game/ui/windows/items/slots/DragAndDrop.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/inject/Container.h"
#include "game/core/events/UiEvents.h"
#include "game/ui/windows/items/slots/IItem.h"

namespace tide {

namespace {

constexpr float DRAGGED_ALPHA = 0.6f;

} // namespace

void DragHandlerBeh::OnBeginDrag(const PointerEvent&) {
    if (!_isActive || _isDragging) {
        return;
    }
    _canvasGroup->alpha = DRAGGED_ALPHA;
    // Otherwise the dragged view would catch the raycast itself and hide the slot under the finger
    // from the drop.
    _canvasGroup->blocksRaycasts = false;
    GetNode().SetParent(&_canvas->GetNode());
    GetNode().SetSiblingIndex(0);
    _isDragging = true;
    StartRoutine(WatchHome());
}

void DragHandlerBeh::OnDrag(const PointerEvent& event) {
    if (!_isActive || !_isDragging) {
        return;
    }
    if (const std::optional<Vec2> point = _canvas->GetRectTransform().ScreenToLocal(event.position)) {
        GetNode().SetLocalPosition({*point, 0});
    }
}

void DragHandlerBeh::Construct(Container& container) {
    _canvas = container.Resolve<Canvas>();
}

void DragHandlerBeh::OnCreate() {
    _canvasGroup = GetComponent<CanvasGroup>();
    _parent = GetNode().GetParent();
}

Routine DragHandlerBeh::WatchHome() {
    // No end of drag need arrive when the slot is hidden or destroyed in mid-drag, so this is
    // checked each frame.
    while (_isDragging && _parent && _parent->IsActiveInHierarchy()) {
        co_await NextFrame{};
    }
    ReturnHome();
}

void DragHandlerBeh::ReturnHome() {
    // After a normal end the routine still wakes and calls this again; the cleared flag makes that
    // second call do nothing.
    if (!std::exchange(_isDragging, false)) {
        return;
    }
    if (!_parent) {
        // Under the canvas the view no longer goes away with its slot, so it is destroyed here.
        GetNode().Destroy();
        return;
    }
    _canvasGroup->alpha = 1;
    _canvasGroup->blocksRaycasts = true;
    GetNode().SetParent(_parent.Get(), KeepPose::Local);
    GetNode().SetLocalPosition({});
    GlobalEvents::Ui().ItemPressEnded.Invoke();
}

void DropHandlerBeh::OnDrop(const PointerEvent& event) {
    if (!event.eligibleForClick || !event.dragged) {
        return;
    }
    const auto* drag = event.dragged->GetComponentInChildren<DragHandlerBeh>(Search::IncludeInactive);
    if (drag && !drag->IsEnabled()) {
        return;
    }
    if (auto* item = event.dragged->GetComponent<IItem>()) {
        ItemDropped.Invoke(*this, *item);
    }
}

} // namespace tide
