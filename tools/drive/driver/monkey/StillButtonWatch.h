#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tide {

class Camera;
class Selectable;

/// Watches the buttons that stand over a thing of the world, as the Repair of a chosen piece: while the view,
/// the thing and the hero's feet stay where they are, each stays where a finger comes down on it, and does
/// not creep from under it over the frames of a press. One that holds its place as it waits for its tap, as a
/// note's page turner, does not jump either, while its size and what it gives way to stay as they were. And
/// whatever moves, as the view gliding on, none slides from under a finger held still on it.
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
        Vec2 size{};
        /// Where what it gives way to was drawn, for one that holds its place; none where it does not.
        std::optional<std::vector<Rect>> ceilings;
    };

    /// Whether one that holds its place as it waits for a tap jumped since the last frame, though nothing
    /// that it follows or gives way to moved and it kept its size, as a page that did not turn.
    static bool HasJumped(const Seen& was, const Seen& is);

    /// Of the fingers held still where they came down, the button each came down on, and whether it slid from
    /// under one.
    [[nodiscard]] std::optional<Breach> CheckHeld();
    /// Whether the button last tapped has moved from under the spot that tapped it.
    [[nodiscard]] std::optional<Breach> CheckTapped(Vec2 heroFeetAt, const Camera& camera);

    double _frameSeconds;
    std::map<const Selectable*, Seen> _seen;
    /// A button that a finger came down on, and where the thing that it follows was drawn then.
    struct Held {
        const Selectable* button = nullptr;
        std::optional<Vec2> thingAt;
        const void* thing = nullptr; ///< What it followed, as `FindFollowed` tells.
        int frames = 0;
    };
    std::map<int, Held> _held; ///< By the finger's index.
    /// A button that a finger has tapped, where, what it followed as the finger came down, and how the view
    /// and the hero's feet stood just after.
    struct Tapped {
        Ref<Selectable> button;
        const void* thing = nullptr;
        Vec2 spot{};
        std::optional<Vec3> eyeAt;
        Quat eyeTurn{};
        Vec2 heroFeetAt{};
        int framesLeft = 0;
    };
    std::optional<Tapped> _tapped;
};

} // namespace tide
