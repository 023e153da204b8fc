#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>

namespace tide {

/// Watches the lesson's hand as the player sees it: it lies on the screen, over no control or text of the HUD
/// but what it points at, and a lesson that points at a thing in the world does not leave the player without
/// a hand for long while nothing covers the world.
class LessonHandWatch {
public:
    /// A rule broken, and how.
    struct Breach {
        std::string rule;
        std::string detail;
    };

    /// After each frame.
    [[nodiscard]] std::optional<Breach> Check();

private:
    [[nodiscard]] std::optional<Breach> CheckHandInPlace(const Rect& ink);
    [[nodiscard]] std::optional<Breach> CheckHandGone();

    int _misplacedFrames = 0; ///< Without a break, up to the last frame.
    int _goneFrames = 0;      ///< The same.
    /// The id of the thing in the world that the hand points at, from its showing to its hiding.
    std::optional<std::string> _worldThing;
};

} // namespace tide
