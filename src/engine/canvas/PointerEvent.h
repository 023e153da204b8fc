#pragma once

#include "engine/scene/Component.h"

namespace tide {

/// One gesture of a finger or the mouse, as its handlers see it.
struct PointerEvent {
    static constexpr int MOUSE = -1;

    int pointerId = MOUSE;
    // In screen pixels.
    Vec2 position{};
    Vec2 delta{}; ///< Since the last event.
    Vec2 pressPosition{};

    Ref<SceneNode> hit{};     ///< The foremost graphic at the press, and then at the release.
    Ref<SceneNode> pressed{}; ///< Took the press, and will get the release.
    Ref<SceneNode> dragged{}; ///< Gets the drag events.
    bool isDragging = false;
    /// Lost when a drag begins on another node than the pressed one.
    bool eligibleForClick = false;
};

// A component takes pointer events by deriving from these. Each goes to every enabled handler on the nearest
// node, at or above the hit, that has one. They come in this order, and a release is: up, click, drop,
// end drag.

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Begin and end reach only a node that also has an `IDragHandler`.
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

/// On the node under the pointer when a drag is released.
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEvent& event) = 0;
};

struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// A layer that rises over the controls, as a card that takes a tap anywhere, and leaves them the presses
/// that came down on them before it rose: the lift of such a press over the layer ends in a click on its
/// control. A press that comes down on the layer is the layer's own.
struct IPointerRelay {
    virtual ~IPointerRelay() = default;
    /// The node below the layer that the lift at the screen point of a press held since before it rose is
    /// passed on to, or none.
    [[nodiscard]] virtual SceneNode* FindRelayed(Vec2 screenPoint) const = 0;
};

} // namespace tide
