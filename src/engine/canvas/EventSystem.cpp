#include "engine/canvas/EventSystem.h"

#include "engine/base/RunLocal.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/input/Input.h"

#include <map>
#include <ranges>
#include <utility>

namespace tide {

namespace {

struct Pointers : Object {
    bool isListening = false;
    std::map<int, PointerEvent> gestures; ///< Of the pointers that are down.
};

RunLocal<Pointers> pointers;

PointerEvent* FindGesture(int pointerId) {
    const auto found = pointers->gestures.find(pointerId);
    return found == pointers->gestures.end() ? nullptr : &found->second;
}

bool IsHit(const CanvasItem& item, Vec2 screenPoint) {
    if (!item.blocksRaycasts || !item.graphic->raycastTarget) {
        return false;
    }
    const RectTransform& rect = item.graphic->GetRectTransform();
    const Vec2 margin(item.graphic->touchMargin);
    const Rect area = Rect::FromCorners(rect.GetRect().GetMin() - margin, rect.GetRect().GetMax() + margin);
    const std::optional<Vec2> point = rect.ScreenToLocal(screenPoint);
    if (!point || !area.Contains(*point)) {
        return false;
    }
    return !item.clip || item.clip->Contains(rect.GetNode().TransformPoint({*point, 0}));
}

void Track(PointerEvent& gesture, Vec2 position) {
    gesture.delta = position - std::exchange(gesture.position, position);
}

bool HasLeftPressPoint(const PointerEvent& gesture) {
    return Distance(gesture.position, gesture.pressPosition) >=
           EventSystem::DRAG_THRESHOLD * Canvas::GetScaleFactor();
}

void BeginDrag(PointerEvent& gesture) {
    gesture.isDragging = true;
    EventSystem::Send(gesture.dragged.Get(), &IBeginDragHandler::OnBeginDrag, gesture);
    if (gesture.pressed != gesture.dragged) {
        EventSystem::CancelPress(gesture.pointerId);
    }
}

} // namespace

std::vector<SceneNode*> EventSystem::RaycastAll(Vec2 screenPoint, const SceneNode* within) {
    std::vector<CanvasItem> items;
    for (const Canvas* canvas : Canvas::GetDrawOrder()) {
        canvas->CollectItems(items);
    }
    std::vector<SceneNode*> hits;
    for (const CanvasItem& item : items | std::views::reverse) {
        SceneNode& node = item.graphic->GetNode();
        if (IsHit(item, screenPoint) && (!within || node.IsWithin(*within))) {
            hits.push_back(&node);
        }
    }
    return hits;
}

SceneNode* EventSystem::Raycast(Vec2 screenPoint) {
    const std::vector<SceneNode*> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

void EventSystem::CancelPress(int pointerId) {
    if (PointerEvent* gesture = FindGesture(pointerId)) {
        gesture->eligibleForClick = false;
        Send(std::exchange(gesture->pressed, nullptr).Get(), &IPointerUpHandler::OnPointerUp, *gesture);
    }
}

void EventSystem::ListenToInput() {
    if (std::exchange(pointers->isListening, true)) {
        return;
    }
    const auto feed = [](void (*step)(int, Vec2)) {
        return Callback<const Touch&>(&*pointers,
                                      [step](const Touch& touch) { step(touch.index, touch.position); });
    };
    Input::OnPointerDown().Add(feed(&Press));
    Input::OnPointerMove().Add(feed(&Move));
    Input::OnPointerUp().Add(feed(&Release));
}

void EventSystem::Press(int pointerId, Vec2 position) {
    SceneNode* hit = Raycast(position);
    SceneNode* pressed = FindHandler<IPointerDownHandler>(hit);
    PointerEvent& gesture = pointers->gestures[pointerId];
    gesture = {.pointerId = pointerId,
               .position = position,
               .pressPosition = position,
               .hit = hit,
               .pressed = pressed ? pressed : FindHandler<IPointerClickHandler>(hit),
               .dragged = FindHandler<IDragHandler>(hit),
               .eligibleForClick = true};
    Send(pressed, &IPointerDownHandler::OnPointerDown, gesture);
}

void EventSystem::Move(int pointerId, Vec2 position) {
    PointerEvent* gesture = FindGesture(pointerId);
    if (!gesture || !gesture->dragged || gesture->position == position) {
        return;
    }
    Track(*gesture, position);
    if (!gesture->isDragging && HasLeftPressPoint(*gesture)) {
        BeginDrag(*gesture);
    }
    if (gesture->isDragging) {
        Send(gesture->dragged.Get(), &IDragHandler::OnDrag, *gesture);
    }
}

void EventSystem::Release(int pointerId, Vec2 position) {
    const auto entry = pointers->gestures.extract(pointerId);
    if (!entry) {
        return;
    }
    PointerEvent& gesture = entry.mapped();
    Track(gesture, position);
    gesture.hit = Raycast(position);

    Send(gesture.pressed.Get(), &IPointerUpHandler::OnPointerUp, gesture);
    if (gesture.eligibleForClick && gesture.pressed == FindHandler<IPointerClickHandler>(gesture.hit.Get())) {
        Send(gesture.pressed.Get(), &IPointerClickHandler::OnPointerClick, gesture);
    }
    if (gesture.isDragging && gesture.dragged) {
        Send(FindHandler<IDropHandler>(gesture.hit.Get()), &IDropHandler::OnDrop, gesture);
        Send(gesture.dragged.Get(), &IEndDragHandler::OnEndDrag, gesture);
    }
}

} // namespace tide
