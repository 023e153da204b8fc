#include "game/player/input/PressButtonHandler.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RectTransform.h"

namespace tide {

namespace {

constexpr int KEY_POINTER = -2; ///< No finger's, and not the mouse's.

} // namespace

void PressButtonHandler::Handle(const Value&) {
    if (!button) {
        return;
    }
    const Vec2 middle = RectTransform::Of(*button).GetScreenRect().GetCenter();
    if (const SceneNode* hit = EventSystem::Raycast(middle); hit && hit->IsWithin(*button)) {
        EventSystem::Press(KEY_POINTER, middle);
        EventSystem::Release(KEY_POINTER, middle);
    }
}

} // namespace tide
