#include "engine/canvas/EventSystem.h"

#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <utility>

namespace tide {

namespace {

/// The lift of a tap, for the quick tap that may follow it.
struct Lift {
    Vec2 spot{};
    double time = 0;              ///< Real time.
    Ref<SceneNode> taker;         ///< What a press at the spot reached as it lifted.
    std::uint64_t shownCount = 0; ///< Of the graphics shown by then.
    /// Of the graphics shown by the end of the lift's frame: those between the two the tap brought up.
    std::optional<std::uint64_t> answeredCount;
};

struct Pointers : Object {
    bool isListening = false;
    std::map<int, PointerEvent> gestures; ///< Of the pointers that are down.
    std::optional<Lift> lastLift;
    /// The pointers held as quick second taps, which reached nothing new, with the real time of their press.
    std::map<int, double> quickPresses;
    bool isWatchingFrames = false;
};

RunLocal<Pointers> pointers;

PointerEvent* FindGesture(int pointerId) {
    const auto found = pointers->gestures.find(pointerId);
    return found == pointers->gestures.end() ? nullptr : &found->second;
}

void Track(PointerEvent& gesture, Vec2 position) {
    gesture.delta = position - std::exchange(gesture.position, position);
}

/// What a press on the graphic hit goes to: its nearest press handler, else its nearest click handler.
SceneNode* FindTaker(SceneNode* hit) {
    SceneNode* pressed = EventSystem::FindHandler<IPointerDownHandler>(hit);
    return pressed ? pressed : EventSystem::FindHandler<IPointerClickHandler>(hit);
}

bool Holds(const SceneNode* outer, const SceneNode* inner) {
    for (const SceneNode* node = inner; node; node = node->GetParent()) {
        if (node == outer) {
            return true;
        }
    }
    return false;
}

/// Of two controls, the one that holds the other, as a button holds the shade that takes its presses while it
/// cools down; none when neither holds the other.
const SceneNode* FindOuter(const SceneNode* one, const SceneNode* other) {
    if (!one || !other) {
        return nullptr;
    }
    return Holds(one, other) ? one : Holds(other, one) ? other : nullptr;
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

/// In reference pixels, as a graphic's own units are: a strip this thin is too little of a thing to be seen
/// for what it is.
constexpr float SLIVER = 40;

bool IsCutToASliver(const RectTransform& rect, const std::optional<Rect>& clip) {
    if (!clip) {
        return false;
    }
    const SceneNode& node = rect.GetNode();
    const Vec3 low = node.InverseTransformPoint({clip->GetMin(), 0});
    const Vec3 high = node.InverseTransformPoint({clip->GetMax(), 0});
    const Rect whole = rect.GetRect();
    const Rect shown = whole.Intersection(
        Rect::FromCorners(glm::min(Vec2(low), Vec2(high)), glm::max(Vec2(low), Vec2(high))));
    return !shown.IsEmpty() && (EventSystem::IsSliver(shown.size.x, whole.size.x) ||
                                EventSystem::IsSliver(shown.size.y, whole.size.y));
}

} // namespace

/// A graphic that takes pointers, with where it lies read once: a point of the screen is cast onto its plane
/// and tried against its rectangle, grown by its touch margin, and the masks above it.
struct EventSystem::Targets::Target {
    Graphic* graphic;
    std::optional<Rect> clip; ///< In world x and y.
    const Canvas* canvas;     ///< The nearest above it, which casts the point.
    Plane plane;
    Quat inverseRotation;
    Vec2 scale;
    Rect area;

    [[nodiscard]] bool IsHit(Vec2 screenPoint) const {
        const std::optional<Ray> ray = canvas ? canvas->ScreenToRay(screenPoint) : std::nullopt;
        const std::optional<float> distance = ray ? plane.Raycast(*ray) : std::nullopt;
        if (!distance || scale.x == 0 || scale.y == 0) {
            return false;
        }
        // Not through the inverse matrix: flat things are often scaled to no depth.
        const Vec2 point = Vec2(inverseRotation * (ray->GetPoint(*distance) - plane.point)) / scale;
        return area.Contains(point) &&
               (!clip || clip->Contains(graphic->GetNode().TransformPoint({point, 0})));
    }
};

std::vector<SceneNode*> EventSystem::RaycastAll(Vec2 screenPoint, const SceneNode* within) {
    std::vector<SceneNode*> hits;
    for (const Targets::Target& target : Targets()._targets) {
        SceneNode& node = target.graphic->GetNode();
        if (target.IsHit(screenPoint) && (!within || node.IsWithin(*within))) {
            hits.push_back(&node);
        }
    }
    return hits;
}

std::vector<SceneNode*> EventSystem::RaycastReached(Vec2 screenPoint) {
    std::vector<SceneNode*> hits = RaycastAll(screenPoint);
    const auto backdrop = std::ranges::find_if(hits, [](const SceneNode* hit) {
        const Graphic* graphic = hit->GetComponent<Graphic>();
        return graphic && graphic->isBackdrop;
    });
    if (backdrop != hits.end()) {
        hits.erase(std::next(backdrop), hits.end());
    }
    return hits;
}

SceneNode* EventSystem::Raycast(Vec2 screenPoint) {
    return Targets().Raycast(screenPoint);
}

SceneNode* EventSystem::FindRelayed(SceneNode* hit, Vec2 screenPoint) {
    SceneNode* layer = FindHandler<IPointerRelay>(hit);
    for (const IPointerRelay* relay :
         layer ? GetHandlers<IPointerRelay>(*layer) : std::vector<IPointerRelay*>{}) {
        if (SceneNode* relayed = relay->FindRelayed(screenPoint)) {
            return relayed;
        }
    }
    return nullptr;
}

bool EventSystem::IsClickedOnLift(const PointerEvent& gesture) {
    if (!gesture.eligibleForClick || !gesture.pressed) {
        return false;
    }
    SceneNode* hit = gesture.hit.Get();
    // A layer that rose over the press meanwhile, and passes on the taps beside its own face, passes this
    // one.
    return gesture.pressed == FindHandler<IPointerClickHandler>(hit) ||
           gesture.pressed == FindHandler<IPointerClickHandler>(FindRelayed(hit, gesture.position));
}

bool EventSystem::IsSliver(float shown, float whole) {
    return shown < SLIVER && 3 * shown < whole;
}

EventSystem::Targets::Targets() {
    // Any canvas of the screen casts a point as the nearest would; one in the world, through its own camera.
    std::vector<std::pair<CanvasItem, const Canvas*>> items;
    for (const Canvas* canvas : Canvas::GetDrawOrder()) {
        std::vector<CanvasItem> drawn;
        canvas->CollectItems(drawn);
        for (const CanvasItem& item : drawn) {
            items.emplace_back(item, canvas->IsOnScreen() ? canvas : nullptr);
        }
    }
    for (const auto& [item, screen] : items | std::views::reverse) {
        if (!item.blocksRaycasts || !item.graphic->raycastTarget) {
            continue;
        }
        const RectTransform& rect = item.graphic->GetRectTransform();
        if (IsCutToASliver(rect, item.clip)) {
            continue;
        }
        const SceneNode& node = rect.GetNode();
        const Vec2 margin(item.graphic->touchMargin);
        _targets.push_back({
            .graphic = item.graphic,
            .clip = item.clip,
            .canvas = screen ? screen : rect.GetComponentInParent<Canvas>(),
            .plane = {node.GetForward(), node.GetPosition()},
            .inverseRotation = Inverse(node.GetRotation()),
            .scale = Vec2(node.GetWorldScale()),
            .area = Rect::FromCorners(rect.GetRect().GetMin() - margin, rect.GetRect().GetMax() + margin),
        });
    }
}

EventSystem::Targets::~Targets() = default;

SceneNode* EventSystem::Targets::Raycast(Vec2 screenPoint) const {
    const auto hit = std::ranges::find_if(
        _targets, [screenPoint](const Target& target) { return target.IsHit(screenPoint); });
    return hit != _targets.end() ? &hit->graphic->GetNode() : nullptr;
}

void EventSystem::CancelPress(int pointerId) {
    if (PointerEvent* gesture = FindGesture(pointerId)) {
        gesture->eligibleForClick = false;
        Send(std::exchange(gesture->pressed, nullptr).Get(), &IPointerUpHandler::OnPointerUp, *gesture);
    }
}

void EventSystem::CancelPressesWithin(const SceneNode& node) {
    std::vector<int> held;
    for (const auto& [pointerId, gesture] : pointers->gestures) {
        if (gesture.pressed && gesture.pressed->IsWithin(node)) {
            held.push_back(pointerId);
        }
    }
    for (const int pointerId : held) {
        CancelPress(pointerId);
    }
}

void EventSystem::PassPresses(const SceneNode& from, SceneNode& to) {
    std::vector<int> passed;
    for (const auto& [pointerId, gesture] : pointers->gestures) {
        if (gesture.pressed.Get() == &from) {
            passed.push_back(pointerId);
        }
    }
    for (const int pointerId : passed) {
        PointerEvent* gesture = FindGesture(pointerId);
        if (!gesture || gesture->pressed.Get() != &from) {
            continue; // Let go by what heard of the last one.
        }
        CancelPress(pointerId);
        gesture->pressed = FindHandler<IPointerDownHandler>(&to);
        if (gesture->dragged.Get() == &from) {
            gesture->dragged = FindHandler<IDragHandler>(&to);
            if (gesture->isDragging) {
                Send(gesture->dragged.Get(), &IBeginDragHandler::OnBeginDrag, *gesture);
            }
        }
        Send(gesture->pressed.Get(), &IPointerDownHandler::OnPointerDown, *gesture);
    }
}

void EventSystem::PressAgain(SceneNode& node) {
    std::vector<int> held;
    for (const auto& [pointerId, gesture] : pointers->gestures) {
        if (gesture.pressed.Get() == &node) {
            held.push_back(pointerId);
        }
    }
    for (const int pointerId : held) {
        if (PointerEvent* gesture = FindGesture(pointerId); gesture && gesture->pressed.Get() == &node) {
            Send(&node, &IPointerDownHandler::OnPointerDown, *gesture);
        }
    }
}

void EventSystem::PressWaitingFingers(SceneNode& node) {
    std::vector<int> waiting;
    for (const auto& [pointerId, gesture] : pointers->gestures) {
        if (!gesture.pressed && !RaycastAll(gesture.position, &node).empty()) {
            waiting.push_back(pointerId);
        }
    }
    for (const int pointerId : waiting) {
        if (PointerEvent* gesture = FindGesture(pointerId); gesture && !gesture->pressed) {
            gesture->pressed = FindHandler<IPointerDownHandler>(&node);
            gesture->eligibleForClick = false;
            Send(gesture->pressed.Get(), &IPointerDownHandler::OnPointerDown, *gesture);
        }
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

bool EventSystem::HasComeUnderLastTap(const SceneNode* taker, Vec2 point) {
    const std::optional<Lift>& lift = pointers->lastLift;
    if (!taker || !lift || Time::GetRealTime() - lift->time > QUICK_TAP_SECONDS ||
        Distance(point, lift->spot) > QUICK_TAP_REACH * Canvas::GetScaleFactor()) {
        return false;
    }
    const SceneNode* outer = FindOuter(lift->taker.Get(), taker);
    if (!outer) {
        return true;
    }
    // The same control, hidden and shown again in answer to the tap, as a window opened anew, is new there;
    // a part of it that the tap brought up, as the shade of a cooldown, is not.
    for (const SceneNode* node = outer; node; node = node->GetParent()) {
        const Graphic* graphic = node->GetComponent<Graphic>();
        const std::uint64_t shown = graphic ? graphic->GetShownNumber() : 0;
        if (shown > lift->shownCount && shown <= lift->answeredCount.value_or(shown)) {
            return true;
        }
    }
    return false;
}

void EventSystem::NoteLift(const PointerEvent& gesture) {
    const bool wasQuick = pointers->quickPresses.erase(gesture.pointerId) > 0;
    if (gesture.isDragging || HasLeftPressPoint(gesture)) {
        return;
    }
    std::optional<Lift>& lift = pointers->lastLift;
    // Of a quick run, what the first tap brought up stays new there till the run ends.
    if (wasQuick && lift) {
        lift->spot = gesture.position;
        lift->time = Time::GetRealTime();
        lift->taker = FindTaker(gesture.hit.Get());
        return;
    }
    lift = Lift{.spot = gesture.position,
                .time = Time::GetRealTime(),
                .taker = FindTaker(gesture.hit.Get()),
                .shownCount = Graphic::CountShown()};
    if (!std::exchange(pointers->isWatchingFrames, true)) {
        Engine::AddToPhase(FramePhase::EndOfFrame,
                           {&*pointers, [] {
                                if (pointers->lastLift && !pointers->lastLift->answeredCount) {
                                    pointers->lastLift->answeredCount = Graphic::CountShown();
                                }
                                PressHeldQuickTaps();
                            }});
    }
}

/// A quick second press that is held on past the moment of a tap is a press of its own, as a hold of the
/// weapon button that has just come up where the hand button was: what lies under it now takes it.
void EventSystem::PressHeldQuickTaps() {
    for (auto quick = pointers->quickPresses.begin(); quick != pointers->quickPresses.end();) {
        PointerEvent* gesture = FindGesture(quick->first);
        if (gesture && Time::GetRealTime() - quick->second <= QUICK_TAP_SECONDS) {
            ++quick;
            continue;
        }
        quick = pointers->quickPresses.erase(quick);
        if (gesture && !gesture->isDragging) {
            SceneNode* hit = Raycast(gesture->position);
            gesture->hit = hit;
            gesture->pressed = FindTaker(hit);
            gesture->eligibleForClick = !HasLeftPressPoint(*gesture);
            Send(FindHandler<IPointerDownHandler>(hit), &IPointerDownHandler::OnPointerDown, *gesture);
        }
    }
}

void EventSystem::Press(int pointerId, Vec2 position) {
    SceneNode* hit = Raycast(position);
    SceneNode* taker = FindTaker(hit);
    const bool isNewThere = HasComeUnderLastTap(taker, position);
    if (isNewThere) {
        pointers->quickPresses[pointerId] = Time::GetRealTime();
    } else {
        pointers->quickPresses.erase(pointerId);
    }
    PointerEvent& gesture = pointers->gestures[pointerId];
    gesture = {.pointerId = pointerId,
               .position = position,
               .pressPosition = position,
               .hit = hit,
               .pressed = isNewThere ? nullptr : taker,
               .dragged = FindHandler<IDragHandler>(hit),
               .eligibleForClick = !isNewThere};
    if (!isNewThere) {
        Send(FindHandler<IPointerDownHandler>(hit), &IPointerDownHandler::OnPointerDown, gesture);
    }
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
    NoteLift(gesture);

    Send(gesture.pressed.Get(), &IPointerUpHandler::OnPointerUp, gesture);
    if (IsClickedOnLift(gesture)) {
        Send(gesture.pressed.Get(), &IPointerClickHandler::OnPointerClick, gesture);
    }
    if (gesture.isDragging && gesture.dragged) {
        Send(FindHandler<IDropHandler>(gesture.hit.Get()), &IDropHandler::OnDrop, gesture);
        Send(gesture.dragged.Get(), &IEndDragHandler::OnEndDrag, gesture);
    }
}

} // namespace tide
