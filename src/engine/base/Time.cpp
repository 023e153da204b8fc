/*
 * Keeps the clocks of one run. BeginFrame advances them all, Skip leaves game time and the frame
 * count alone, and device time is an offset added to real time.
 */
#include "engine/base/Time.h"

#include "engine/base/RunLocal.h"

#include <algorithm>

namespace tide {

namespace {

struct Clocks {
    float delta = 0;
    double gameTime = 0;
    double realTime = 0;
    double deviceTimeAtStart = 0;
    std::int64_t frameCount = 0;
};

RunLocal<Clocks> clocks;

} // namespace

float Time::GetDelta() {
    return clocks->delta;
}

double Time::GetGameTime() {
    return clocks->gameTime;
}

double Time::GetRealTime() {
    return clocks->realTime;
}

double Time::GetDeviceTime() {
    return clocks->deviceTimeAtStart + clocks->realTime;
}

std::int64_t Time::GetFrameCount() {
    return clocks->frameCount;
}

// A frame of 0.25 seconds gives a delta of 0.1: game time gains 0.1, real time the full 0.25.
void Time::BeginFrame(double realSeconds) {
    clocks->delta = std::min(static_cast<float>(realSeconds), MAX_FRAME_SECONDS);
    clocks->gameTime += clocks->delta;
    clocks->realTime += realSeconds;
    ++clocks->frameCount;
}

void Time::Skip(double seconds) {
    clocks->realTime += seconds;
}

void Time::SetDeviceTime(double unixSeconds) {
    clocks->deviceTimeAtStart = unixSeconds - clocks->realTime;
}

} // namespace tide
