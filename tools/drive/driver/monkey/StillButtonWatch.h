#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <deque>
#include <map>
#include <optional>
#include <string>

namespace tide {

class Selectable;

/// Watches the buttons that stand over a thing of the world, as the Repair of a chosen piece: while the view,
/// the thing and the hero's feet stay where they are, each stays where a finger comes down on it, and does
/// not creep from under it over the frames of a press.
class StillButtonWatch {
public:
    /// A rule broken, and how.
    struct Breach {
        std::string rule;
        std::string detail;
    };

    /// Frames of `frameSeconds` each: the press lasts as long in the game's time at any frame rate.
    explicit StillButtonWatch(double frameSeconds) : _frameSeconds(frameSeconds) {}

    /// After each frame.
    [[nodiscard]] std::optional<Breach> Check();

private:
    /// A button as it was drawn at the last frame, with what it follows.
    struct Seen {
        Vec2 at{};         ///< Its middle, in pixels from the bottom left.
        Vec2 thingAt{};    ///< The point of the world that it follows, on the screen.
        Vec2 heroFeetAt{}; ///< Where the hero's feet were drawn.
        /// Its middles over the last frames of a press, while all that it follows stood still.
        std::deque<Vec2> way;
    };

    double _frameSeconds;
    std::map<const Selectable*, Seen> _seen;
};

} // namespace tide
