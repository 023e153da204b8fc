#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/input/Key.h"

#include <span>
#include <string>

namespace tide {

/// What a pointer did in this frame.
enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger, or the mouse with its primary button. Positions are screen pixels from the bottom left.
struct Touch {
    static constexpr int MOUSE = -1;

    int index = 0; ///< `MOUSE`, or the lowest number that no other finger held when this one went down.
    Vec2 position;
    Vec2 startPosition;
    TouchPhase phase = TouchPhase::Began;

    [[nodiscard]] bool IsMouse() const { return index == MOUSE; }
};

/// Fingers, mouse and keys. The host queues what happens, and it is delivered at the start of the next frame.
/// A pointer or key goes down or up at most once a frame (the rest waits), so polling never misses a tap.
class Input {
public:
    // Fingers. The mouse is never among them.

    static Event<const Touch&>& OnFingerDown();
    static Event<const Touch&>& OnFingerMove();
    static Event<const Touch&>& OnFingerUp();
    /// The fingers on the screen, oldest first. One that was lifted in this frame is still listed, as
    /// `Ended`.
    [[nodiscard]] static std::span<const Touch> GetTouches();

    // The mouse and its primary button.

    [[nodiscard]] static Vec2 GetMousePosition();
    [[nodiscard]] static bool IsMouseHeld();
    [[nodiscard]] static bool WasMousePressed();
    [[nodiscard]] static bool WasMouseReleased();
    /// Notches of the wheel, positive away from the player.
    static Event<float>& OnScroll();

    // Fingers and the mouse alike, raised before the finger events. The mouse moves only while it is held.

    static Event<const Touch&>& OnPointerDown();
    static Event<const Touch&>& OnPointerMove();
    static Event<const Touch&>& OnPointerUp();

    // Keys.

    [[nodiscard]] static bool IsKeyHeld(Key key);
    [[nodiscard]] static bool WasKeyPressed(Key key);
    [[nodiscard]] static bool WasKeyReleased(Key key);
    /// The key, and whether it is now down. A held key does not repeat.
    static Event<Key, bool>& OnKey();
    /// Typed characters, in UTF-8.
    static Event<const std::string&>& OnText();

    // For the host. `id` is whatever the device calls the finger; moving or lifting an unknown one is
    // ignored.

    static void QueueFingerDown(std::int64_t id, Vec2 position);
    static void QueueFingerMove(std::int64_t id, Vec2 position);
    static void QueueFingerUp(std::int64_t id, Vec2 position);
    static void QueueMouseMove(Vec2 position);
    static void QueueMouseButton(bool isDown, Vec2 position);
    static void QueueScroll(float notches);
    static void QueueKey(Key key, bool isDown);
    static void QueueText(std::string text);
    /// Lifts everything that is held, for when the window will not be told of the releases.
    static void QueueReleaseAll();
};

} // namespace tide
