#include "game/core/processes/WorldClock.h"

#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"

namespace tide {

namespace {

/// The pace holds between changes, so the world's time is the engine's since the last change at that pace.
struct Pace {
    float pace = 1;
    double worldTimeAtChange = 0;
    double gameTimeAtChange = 0;
};

RunLocal<Pace> current;

} // namespace

float WorldClock::GetDelta() {
    return Time::GetDelta() * current->pace;
}

double WorldClock::GetTime() {
    return current->worldTimeAtChange + (Time::GetGameTime() - current->gameTimeAtChange) * current->pace;
}

float WorldClock::GetPace() {
    return current->pace;
}

void WorldClock::SetPace(float pace) {
    if (pace == current->pace) {
        return;
    }
    current->worldTimeAtChange = GetTime();
    current->gameTimeAtChange = Time::GetGameTime();
    current->pace = pace;
}

} // namespace tide
