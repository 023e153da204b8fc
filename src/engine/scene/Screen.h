#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace tide {

/// The surface that the game is shown on, and what the game wishes of it. Pixels start at the bottom left.
class Screen {
public:
    static int GetWidth();
    static int GetHeight();
    static Vec2 GetSize();

    /// For the host.
    static void SetSize(int width, int height);
    static Event<>& OnResized();

    /// Frames a second that the host aims for.
    static int GetTargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static bool IsSleepAllowed();
    static void SetSleepAllowed(bool isAllowed);
};

} // namespace tide
