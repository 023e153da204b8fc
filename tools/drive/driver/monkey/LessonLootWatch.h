#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <deque>
#include <optional>
#include <string>

namespace tide {

class FloatingLootBeh;

/// Watches a lesson's drifting loot as a newcomer taps it: loot seen on the screen, clear of the HUD, while
/// the hero is free to throw, is still reached by a tap at that place a second later, as a newcomer's finger
/// comes down after the loot has drifted on and the view has glided after the hero. A tap that meets a thing
/// it would use there instead asks nothing of the loot.
class LessonLootWatch {
public:
    /// A rule broken, and how.
    struct Breach {
        std::string rule;
        std::string detail;
    };

    /// After each frame.
    [[nodiscard]] std::optional<Breach> Check();

private:
    /// Where a piece was drawn, in pixels from the bottom left, and when, in the game's time.
    struct Sighting {
        double time = 0;
        Vec2 at{};
        Ref<FloatingLootBeh> loot;
    };

    void LookAtTheLoot(double now);
    /// Whether a tap at the place, where the HUD now leaves the world free, reaches the piece: hooks it, or
    /// hooks other loot of the lesson that lies within the hook's catch of it.
    [[nodiscard]] static bool IsReachedByTapAt(Vec2 point, const FloatingLootBeh& loot);
    /// Whether a tap at the place goes to a station, an island thing or an enemy that lies there now.
    [[nodiscard]] static bool IsTakenByAThingAt(Vec2 point);

    std::deque<Sighting> _sightings;
    double _missedSince = -1; ///< Of the game's time, while late taps miss without a break.
};

} // namespace tide
