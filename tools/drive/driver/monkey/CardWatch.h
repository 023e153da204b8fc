#pragma once

#include "engine/base/Object.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tide {

struct Touch;

/// Watches the lessons' cards, the hints' bubbles and the windows and popups: one that closes as a finger
/// lifts was closed by a press that came down while it was shown, never by one held since before it opened,
/// as a thumb on the stick that the card came up under.
class CardWatch final : public Object {
public:
    /// Follows the fingers of a new run, and forgets the last.
    void Follow();
    /// After each frame: a card that closed in it as a finger held since before it opened was lifted.
    [[nodiscard]] std::optional<std::string> FindCardClosedByAnEarlierPress();

private:
    void OnPointerDown(const Touch& touch);
    void OnPointerUp(const Touch& touch);

    long _frame = 0;
    std::map<int, long> _pressedAt;       ///< The frame before each held finger came down, by its index.
    std::vector<long> _liftedPressesAt;   ///< Of the fingers lifted in this frame.
    std::map<std::string, long> _shownAt; ///< The frame at whose end each card shown was first seen.
};

} // namespace tide
