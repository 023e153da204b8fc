#pragma once

namespace tide {

/// The world's time: the engine's frame time at the pace the process manager sets. Whatever lives in the
/// world (strikes, bites, hazards, creatures' moves) counts it, so that it stands still when a lesson stills
/// the world and goes on with it as it goes on.
class WorldClock {
public:
    /// World seconds that this frame covers.
    static float GetDelta();
    /// World seconds so far; they pass only at the world's pace.
    static double GetTime();
    [[nodiscard]] static bool IsStill() { return GetPace() == 0; }

    [[nodiscard]] static float GetPace();
    /// For the process manager, whose time scale sets the pace.
    static void SetPace(float pace);
};

} // namespace tide
