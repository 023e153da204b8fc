#pragma once

#include "engine/base/Guard.h"
#include "engine/canvas/PointerEvent.h"

#include <vector>

namespace tide {

/// Routes fingers and the mouse to the handlers on the canvases. It listens to the input from the moment the
/// first canvas is enabled.
///
/// A quick second tap belongs with the first: a player who taps twice in the same spot means the thing he saw
/// there. So a press that comes down within `QUICK_TAP_SECONDS` of a tap's lift, within `QUICK_TAP_REACH` of
/// it, reaches nothing that has come under that spot since the lift, as a button slid there or one shown
/// there in answer to the tap, in the frame of its lift: that press neither presses nor clicks it. What stood
/// there at the lift (or a part of it, as a button's shade), and has not been brought up anew by the tap,
/// takes it as usual; in a quick run of taps, what the first brought up stays new there. A quick press held
/// on past that moment is a hold of its own, and what lies under it then takes it.
class EventSystem {
public:
    /// How far a pointer moves before a drag begins, in reference pixels.
    static constexpr float DRAG_THRESHOLD = 18;
    /// From a tap's lift to the next press, the longest wait of a quick second tap, in seconds.
    static constexpr double QUICK_TAP_SECONDS = 0.3;
    /// How far from the first a quick second tap may come down, in reference pixels.
    static constexpr float QUICK_TAP_REACH = 40;

    /// The nodes whose graphics take pointers at a screen point, foremost first; only those at or below
    /// `within`, if given.
    [[nodiscard]] static std::vector<SceneNode*> RaycastAll(Vec2 screenPoint,
                                                            const SceneNode* within = nullptr);
    /// The nodes that a finger at a screen point touches, foremost first: as `RaycastAll`, down to the first
    /// backdrop hit there, which closes off what lies below it.
    [[nodiscard]] static std::vector<SceneNode*> RaycastReached(Vec2 screenPoint);
    [[nodiscard]] static SceneNode* Raycast(Vec2 screenPoint);
    /// Whether masks that leave `shown` of a thing `whole` across, in reference pixels, leave no more than a
    /// strip at their edge, as of a card that a list has scrolled out of sight: too little to be seen for
    /// what it is, so that it takes no pointer. A large part of a wide thing, as a list's content, is more.
    [[nodiscard]] static bool IsSliver(float shown, float whole);

    /// The graphics that may take pointers, gathered once, for asking where many points of the same frame
    /// go: as `Raycast` asks, without gathering them again for each.
    class Targets {
    public:
        Targets();
        ~Targets();
        Targets(const Targets&) = delete;
        Targets& operator=(const Targets&) = delete;

        /// The foremost node whose graphic takes pointers at the point.
        [[nodiscard]] SceneNode* Raycast(Vec2 screenPoint) const;

    private:
        friend class EventSystem;
        struct Target;
        std::vector<Target> _targets; ///< Front to back.
    };

    /// The nearest node at or above `node` with an enabled handler of that kind.
    template <class Handler> [[nodiscard]] static SceneNode* FindHandler(SceneNode* node) {
        while (node && GetHandlers<Handler>(*node).empty()) {
            node = node->GetParent();
        }
        return node;
    }

    /// Calls every enabled handler of that kind on the node, if there is one.
    ///
    ///     EventSystem::Send(&list, &IDragHandler::OnDrag, event);
    template <class Handler>
    static void Send(SceneNode* node, void (Handler::*method)(const PointerEvent&),
                     const PointerEvent& event) {
        if (!node) {
            return;
        }
        for (Handler* handler : GetHandlers<Handler>(*node)) {
            if (IsListening(handler)) {
                Guard([&] { (handler->*method)(event); }, [node] { return node->GetPath(); });
            }
        }
    }

    /// Lets go of whatever the pointer has pressed, without a click. Its drag goes on.
    static void CancelPress(int pointerId);
    /// Lets go, without a click, of every press held on the node or below it: a card or window shown again
    /// under a finger that came down on it while it was last shown is not tapped by that finger's lift.
    static void CancelPressesWithin(const SceneNode& node);
    /// Moves every press held on `from` to `to`, as though it had come down there: `from` hears it go up and
    /// `to` hears it go down, and its drag goes with it. The release that ends it clicks nothing.
    static void PassPresses(const SceneNode& from, SceneNode& to);
    /// Tells the node again of every press still held on it, as a node shown again under a finger that stayed
    /// never heard it go up: a control that acts while held, hidden and shown under the finger, acts again.
    static void PressAgain(SceneNode& node);
    /// Tells the node of every finger held over it that came down on no control, as though it had come down
    /// there: a control shown under a finger that waited for it. The release that ends it clicks nothing.
    static void PressWaitingFingers(SceneNode& node);

    // What the input feeds it.

    static void ListenToInput();
    static void Press(int pointerId, Vec2 position);
    static void Move(int pointerId, Vec2 position);
    static void Release(int pointerId, Vec2 position);

private:
    /// What a relaying layer at or above the hit passes a tap at the point on to; none without one.
    [[nodiscard]] static SceneNode* FindRelayed(SceneNode* hit, Vec2 screenPoint);
    /// Whether a lift where the gesture now is clicks what took its press.
    [[nodiscard]] static bool IsClickedOnLift(const PointerEvent& gesture);
    /// Whether a press at the point, which reaches `taker`, is a quick second tap on something that came
    /// under the spot of the last tap after its lift.
    [[nodiscard]] static bool HasComeUnderLastTap(const SceneNode* taker, Vec2 point);
    /// Lets a quick second press held on past the moment of a tap press what lies under it.
    static void PressHeldQuickTaps();
    /// Remembers a tap's lift, and what a press there reaches as it lifts.
    static void NoteLift(const PointerEvent& gesture);

    template <class Handler> static bool IsListening(const Handler* handler) {
        return dynamic_cast<const Component&>(*handler).IsActiveAndEnabled();
    }

    template <class Handler> static std::vector<Handler*> GetHandlers(const SceneNode& node) {
        std::vector<Handler*> handlers = node.GetComponents<Handler>();
        std::erase_if(handlers, [](const Handler* handler) { return !IsListening(handler); });
        return handlers;
    }
};

} // namespace tide
