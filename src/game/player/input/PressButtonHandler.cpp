#include "game/player/input/PressButtonHandler.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "game/ui/GUIManager.h"
#include "game/ui/WinBase.h"
#include "game/ui/WindowButtons.h"

namespace tide {

namespace {

constexpr int KEY_POINTER = -2; ///< No finger's, and not the mouse's.

/// Taps the middle of the control if a finger there would reach it.
bool TapIfReached(SceneNode& control) {
    const Vec2 middle = RectTransform::Of(control).GetScreenRect().GetCenter();
    const SceneNode* hit = EventSystem::Raycast(middle);
    if (!hit || !hit->IsWithin(control)) {
        return false;
    }
    EventSystem::Press(KEY_POINTER, middle);
    EventSystem::Release(KEY_POINTER, middle);
    return true;
}

/// The close button of the window on top, when that is the window the button opens.
SceneNode* CloserOfOpened(const SceneNode& button) {
    const auto* opener = button.GetComponent<WindowOpenerBeh>();
    const WinBase* top = opener && GUIManager::GetInstance() ? GUIManager::GetTopmost() : nullptr;
    if (!top || top->GetWindowType() != opener->windowType) {
        return nullptr;
    }
    const auto* closer = top->GetNode().GetComponentInChildren<WindowCloseBeh>();
    return closer ? &closer->GetNode() : nullptr;
}

} // namespace

void PressButtonHandler::Handle(const Value&) {
    if (!button || TapIfReached(*button)) {
        return;
    }
    if (SceneNode* ofOpened = CloserOfOpened(*button)) {
        TapIfReached(*ofOpened);
    } else if (closer) {
        TapIfReached(*closer);
    }
}

} // namespace tide
