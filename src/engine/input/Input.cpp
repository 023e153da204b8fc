/*
 * Collects what the host reports in a queue and turns it, in the input phase of a frame, into
 * state to poll and events to listen to. The `Queue...` calls only append. `DeliverQueue` first
 * clears the marks of the last frame, then takes events from the front until the queue is empty or
 * a `Deliver` returns false. That event stays in front and holds up everything behind it, so the
 * order is kept across frames. State is changed before listeners are called, so a listener that
 * polls sees the new values.
 */
#include "engine/input/Input.h"

#include "engine/base/Guard.h"
#include "engine/base/RunLocal.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <array>
#include <deque>
#include <variant>
#include <vector>

namespace tide {

namespace {

// `phase` is Began, Moved or Ended here, never Stationary: `Deliver` takes whatever is neither of
// the first two for a lift.
struct FingerChange {
    TouchPhase phase;
    std::int64_t id;
    Vec2 position;
};
struct MouseMove {
    Vec2 position;
};
struct MouseButton {
    bool isDown;
    Vec2 position;
};
struct Scroll {
    float notches;
};
struct KeyChange {
    Key key;
    bool isDown;
};
struct TypedText {
    std::string text;
};
struct ReleaseAll {};

using QueuedEvent =
    std::variant<FingerChange, MouseMove, MouseButton, Scroll, KeyChange, TypedText, ReleaseAll>;

// The two flags can tell of one change in a frame, not of two, so a second change has to wait
// until `hasChanged` has been cleared.
struct ButtonState {
    bool isHeld = false;
    bool hasChanged = false; ///< In this frame.

    [[nodiscard]] bool WasPressed() const { return hasChanged && isHeld; }
    [[nodiscard]] bool WasReleased() const { return hasChanged && !isHeld; }
};

/// One faulty listener must not keep the event from the other layers, nor hold up the queue.
template <class Notice, class... Args> void Raise(const Notice& notice, const Args&... args) {
    Guard([&] { notice.Invoke(args...); }, [] { return std::string("Input"); });
}

class InputState : public Object {
public:
    InputState() { Engine::AddToPhase(FramePhase::Input, {this, &InputState::DeliverQueue}); }

    // The key is used directly as an index, so it has to be one of the enumerators that
    // `KEY_COUNT` covers.
    ButtonState& GetKey(Key key) { return _keys[static_cast<std::size_t>(key)]; }

    std::deque<QueuedEvent> queue;
    std::vector<Touch> touches;
    Touch mouse{.index = Touch::MOUSE};
    ButtonState mouseButton;

    Event<const Touch&> onFingerDown, onFingerMove, onFingerUp;
    Event<const Touch&> onPointerDown, onPointerMove, onPointerUp;
    Event<float> onScroll;
    Event<Key, bool> onKey;
    Event<const std::string&> onText;

private:
    void DeliverQueue() {
        ForgetLastFrame();
        // A listener may queue more events while this runs. They go to the back and are still
        // delivered in this pass, unless something ahead of them has to wait.
        while (!queue.empty() && std::visit([this](auto event) { return Deliver(event); }, queue.front())) {
            queue.pop_front();
        }
    }

    void ForgetLastFrame() {
        // Lifted fingers stayed listed for the rest of their frame and go now. This has to come
        // before the loop, which would turn Ended into Stationary and leave them on the screen.
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
        }
        mouseButton.hasChanged = false;
        for (ButtonState& key : _keys) {
            key.hasChanged = false;
        }
    }

    // Each `Deliver` returns false if the event has to wait for the next frame.

    bool Deliver(const FingerChange& change) {
        Touch* touch = FindFinger(change.id);
        if (change.phase == TouchPhase::Began) {
            if (touch) {
                // If the finger is still down, this is a duplicate and is dropped. If it was
                // lifted in this frame, its entry is still taken, so the new touch waits until
                // `ForgetLastFrame` has erased it.
                return touch->phase != TouchPhase::Ended;
            }
            Press(change.id, change.position);
            return true;
        }
        if (!touch || touch->phase == TouchPhase::Ended) {
            return true;
        }
        if (change.phase == TouchPhase::Moved) {
            Move(*touch, change.position);
            return true;
        }
        // With a down and an up queued together, frame 1 delivers the down and stops here. In
        // frame 2 `ForgetLastFrame` has made the finger Stationary, so the up goes through, and
        // frame 3 erases the entry.
        if (touch->phase == TouchPhase::Began) {
            return false;
        }
        Lift(*touch, change.position);
        return true;
    }

    bool Deliver(const MouseMove& move) {
        if (mouseButton.hasChanged) {
            return false; // Whoever polls must see the place of the click.
        }
        mouse.position = move.position;
        if (mouseButton.isHeld) {
            mouse.phase = TouchPhase::Moved;
            Raise(onPointerMove, mouse);
        }
        return true;
    }

    bool Deliver(const MouseButton& button) {
        // Tested before `hasChanged`, so that a repeated report is dropped at once and does not
        // hold up the queue. A press, a release and a press queued together take three frames, one
        // change in each.
        if (mouseButton.isHeld == button.isDown) {
            return true;
        }
        if (mouseButton.hasChanged) {
            return false;
        }
        mouseButton = {.isHeld = button.isDown, .hasChanged = true};
        mouse.position = button.position;
        // A release keeps the place of the press, so that listeners of `onPointerUp` can still
        // tell how far the pointer was dragged.
        mouse.startPosition = button.isDown ? button.position : mouse.startPosition;
        mouse.phase = button.isDown ? TouchPhase::Began : TouchPhase::Ended;
        Raise(button.isDown ? onPointerDown : onPointerUp, mouse);
        return true;
    }

    bool Deliver(const KeyChange& change) {
        ButtonState& key = GetKey(change.key);
        // Drops the repeated downs of a held key, and a release of a key that is already up.
        if (key.isHeld == change.isDown) {
            return true;
        }
        if (key.hasChanged) {
            return false;
        }
        key = {.isHeld = change.isDown, .hasChanged = true};
        Raise(onKey, change.key, change.isDown);
        return true;
    }

    // Scrolling and text leave no state to poll, so they have no reason to wait by themselves.
    bool Deliver(const Scroll& scroll) {
        Raise(onScroll, scroll.notches);
        return true;
    }

    bool Deliver(const TypedText& typed) {
        Raise(onText, typed.text);
        return true;
    }

    // Releases whatever can be released now. `&=` does not short-circuit, so one release that has
    // to wait does not keep the others back. If W was held before and the mouse was pressed in
    // this frame, W goes up now and the mouse in the next, when this event is delivered again;
    // what is already up is then skipped as a duplicate.
    bool Deliver(const ReleaseAll&) {
        bool isDone = Deliver(MouseButton{false, mouse.position});
        for (const Touch& touch : touches) {
            isDone &= Deliver(FingerChange{TouchPhase::Ended, GetId(touch), touch.position});
        }
        for (int key = 0; key < KEY_COUNT; ++key) {
            isDone &= Deliver(KeyChange{static_cast<Key>(key), false});
        }
        return isDone;
    }

    void Press(std::int64_t id, Vec2 position) {
        const Touch touch{.index = FindFreeIndex(), .position = position, .startPosition = position};
        // Only ever grows: index 2 needs three entries, while a lower index that is free again
        // overwrites the id of the finger that had it before.
        _fingerIds.resize(std::max(_fingerIds.size(), static_cast<std::size_t>(touch.index) + 1));
        _fingerIds[static_cast<std::size_t>(touch.index)] = id;
        touches.push_back(touch);
        Raise(onPointerDown, touch);
        Raise(onFingerDown, touch);
    }

    void Move(Touch& touch, Vec2 position) {
        touch.position = position;
        // A finger that went down in this frame stays Began, or polling would miss the press.
        // `Deliver` also relies on that phase to hold back the lift.
        if (touch.phase != TouchPhase::Began) {
            touch.phase = TouchPhase::Moved;
        }
        Raise(onPointerMove, touch);
        Raise(onFingerMove, touch);
    }

    void Lift(Touch& touch, Vec2 position) {
        touch.position = position;
        touch.phase = TouchPhase::Ended;
        Raise(onPointerUp, touch);
        Raise(onFingerUp, touch);
    }

    [[nodiscard]] std::int64_t GetId(const Touch& touch) const {
        return _fingerIds[static_cast<std::size_t>(touch.index)];
    }

    // The result points into `touches` and is good only until a finger is added or erased.
    Touch* FindFinger(std::int64_t id) {
        const auto found =
            std::ranges::find(touches, id, [this](const Touch& touch) { return GetId(touch); });
        return found == touches.end() ? nullptr : &*found;
    }

    // Fingers lifted in this frame are still in `touches`, so their index is not given away yet.
    // With 0 and 2 listed the result is 1.
    [[nodiscard]] int FindFreeIndex() const {
        int index = 0;
        while (std::ranges::find(touches, index, &Touch::index) != touches.end()) {
            ++index;
        }
        return index;
    }

    std::vector<std::int64_t> _fingerIds; ///< The device's id for each finger index.
    std::array<ButtonState, KEY_COUNT> _keys;
};

RunLocal<InputState> state;

} // namespace

Event<const Touch&>& Input::OnFingerDown() {
    return state->onFingerDown;
}

Event<const Touch&>& Input::OnFingerMove() {
    return state->onFingerMove;
}

Event<const Touch&>& Input::OnFingerUp() {
    return state->onFingerUp;
}

// A view of the live list, not a copy. Adding or erasing a finger can move the elements, so it
// must not be kept for a later frame.
std::span<const Touch> Input::GetTouches() {
    return state->touches;
}

Vec2 Input::GetMousePosition() {
    return state->mouse.position;
}

bool Input::IsMouseHeld() {
    return state->mouseButton.isHeld;
}

bool Input::WasMousePressed() {
    return state->mouseButton.WasPressed();
}

bool Input::WasMouseReleased() {
    return state->mouseButton.WasReleased();
}

Event<float>& Input::OnScroll() {
    return state->onScroll;
}

Event<const Touch&>& Input::OnPointerDown() {
    return state->onPointerDown;
}

Event<const Touch&>& Input::OnPointerMove() {
    return state->onPointerMove;
}

Event<const Touch&>& Input::OnPointerUp() {
    return state->onPointerUp;
}

bool Input::IsKeyHeld(Key key) {
    return state->GetKey(key).isHeld;
}

bool Input::WasKeyPressed(Key key) {
    return state->GetKey(key).WasPressed();
}

bool Input::WasKeyReleased(Key key) {
    return state->GetKey(key).WasReleased();
}

Event<Key, bool>& Input::OnKey() {
    return state->onKey;
}

Event<const std::string&>& Input::OnText() {
    return state->onText;
}

void Input::QueueFingerDown(std::int64_t id, Vec2 position) {
    state->queue.emplace_back(FingerChange{TouchPhase::Began, id, position});
}

void Input::QueueFingerMove(std::int64_t id, Vec2 position) {
    state->queue.emplace_back(FingerChange{TouchPhase::Moved, id, position});
}

void Input::QueueFingerUp(std::int64_t id, Vec2 position) {
    state->queue.emplace_back(FingerChange{TouchPhase::Ended, id, position});
}

void Input::QueueMouseMove(Vec2 position) {
    state->queue.emplace_back(MouseMove{position});
}

void Input::QueueMouseButton(bool isDown, Vec2 position) {
    state->queue.emplace_back(MouseButton{isDown, position});
}

void Input::QueueScroll(float notches) {
    state->queue.emplace_back(Scroll{notches});
}

void Input::QueueKey(Key key, bool isDown) {
    state->queue.emplace_back(KeyChange{key, isDown});
}

void Input::QueueText(std::string text) {
    state->queue.emplace_back(TypedText{std::move(text)});
}

// Takes its place behind what is already queued, so a press reported earlier is still delivered
// before it is released.
void Input::QueueReleaseAll() {
    state->queue.emplace_back(ReleaseAll{});
}

} // namespace tide
