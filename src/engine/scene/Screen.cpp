/*
 * Holds the size of the screen, the wanted frame rate and the permission to sleep in one shared
 * state, which the static methods read and write. Only a change of size is announced.
 */
#include "engine/scene/Screen.h"

#include "engine/base/RunLocal.h"

#include <algorithm>

namespace tide {

namespace {

struct ScreenState {
    int width = 1;
    int height = 1;
    int targetFrameRate = 60;
    bool isSleepAllowed = true;
    Event<> onResized;
};

RunLocal<ScreenState> screen;

} // namespace

int Screen::GetWidth() {
    return screen->width;
}

int Screen::GetHeight() {
    return screen->height;
}

Vec2 Screen::GetSize() {
    return {screen->width, screen->height};
}

void Screen::SetSize(int width, int height) {
    const Vec2 oldSize = GetSize();
    // Neither side goes below 1, so a size of 0 by 0 is kept as 1 by 1.
    screen->width = std::max(width, 1);
    screen->height = std::max(height, 1);
    // Compared after clamping and raised once both sides are stored, so listeners read the new
    // size.
    if (GetSize() != oldSize) {
        screen->onResized.Invoke();
    }
}

Event<>& Screen::OnResized() {
    return screen->onResized;
}

int Screen::GetTargetFrameRate() {
    return screen->targetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    screen->targetFrameRate = framesPerSecond;
}

bool Screen::IsSleepAllowed() {
    return screen->isSleepAllowed;
}

void Screen::SetSleepAllowed(bool isAllowed) {
    screen->isSleepAllowed = isAllowed;
}

} // namespace tide
