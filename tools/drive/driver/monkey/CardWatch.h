#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tide {

struct Touch;

/// Watches the lessons' cards, the hints' bubbles and the windows and popups: one that closes as a finger
/// lifts was closed by a press that came down while it was shown, never by one held since before it opened,
/// as a thumb on the stick that the card came up under. A press that came down on a card shown before it, and
/// stayed in sight there until its lift closed that card, did close whatever closes with it: a rating's star
/// that closes every window, one opened under the popup while the finger was held among them. A lesson's card
/// closes by a tap, never by a finger dragged over it, as a thumb that goes for the stick; and a press that
/// comes down on one is its own: no control under the finger hears it.
class CardWatch final : public Object {
public:
    /// Follows the fingers of a new run, and forgets the last.
    void Follow();
    /// After each frame: a card that closed in it as a finger held since before it opened was lifted.
    [[nodiscard]] std::optional<std::string> FindCardClosedByAnEarlierPress();
    /// After `FindCardClosedByAnEarlierPress`: a lesson's card that closed in that frame as only fingers
    /// dragged over it were lifted.
    [[nodiscard]] std::optional<std::string> TakeLessonClosedByADrag() {
        return std::exchange(_closedByADrag, {});
    }

    /// A control held down by a finger that came down on a lesson's card, as a button of the HUD beside it.
    [[nodiscard]] std::optional<std::string> FindControlPressedThroughALesson() const;

private:
    /// A finger held, and the card shown before it came down on which it stays in sight, if any.
    struct Press {
        long frame = 0; ///< The frame before it came down.
        Vec2 point;
        std::string card;
        std::string lesson; ///< The lesson's card that it came down on, if any.
        Vec2 downPoint;
        bool isDragged = false; ///< Whether it has gone as far from where it came down as a drag does.
    };

    void OnPointerDown(const Touch& touch);
    void OnPointerMove(const Touch& touch);
    void OnPointerUp(const Touch& touch);
    /// The shown card that holds the foremost node at the point, or nothing.
    [[nodiscard]] std::string FindCardAt(Vec2 point) const;
    /// Forgets the card of each held press that another has covered, or that it has left.
    void CheckPressedCards();
    /// Whether a press lifted in this frame came down on a card that its lift closed.
    [[nodiscard]] bool HasALiftClosedItsOwnCard(const std::set<std::string>& shown) const;
    /// A lesson's card that closed as only dragged fingers were lifted, of those that were shown.
    [[nodiscard]] std::optional<std::string>
    FindLessonClosedByADrag(const std::set<std::string>& shown) const;

    long _frame = 0;
    std::map<int, Press> _presses;        ///< Of the held fingers, by their index.
    std::vector<Press> _liftedPresses;    ///< Of the fingers lifted in this frame.
    std::map<std::string, long> _shownAt; ///< The frame at whose end each card shown was first seen.
    std::optional<std::string> _closedByADrag;
};

} // namespace tide
