#include "game/player/input/PressButtonHandler.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "game/core/scene/ObjectId.h"
#include "game/progression/tutorial/view/TutorialPointer.h"
#include "game/ui/GUIManager.h"
#include "game/ui/WinBase.h"
#include "game/ui/WindowButtons.h"

namespace tide {

namespace {

constexpr int KEY_POINTER = -2; ///< No finger's, and not the mouse's.

/// Whether a finger's tap on `hit` reaches the control: the control itself is hit, or the lesson's button
/// that lies over it while the lesson holds the screen and hands its taps on to it.
bool DoesTapReach(const SceneNode& hit, const SceneNode& control) {
    if (hit.IsWithin(control)) {
        return true;
    }
    const auto* lessonButton = hit.GetComponentInParent<TutorialObjectButton>();
    const ObjectId* target = lessonButton ? lessonButton->GetTarget() : nullptr;
    return target && target->GetNode().IsWithin(control);
}

/// Taps the middle of the control if a finger there would reach it.
bool TapIfReached(SceneNode& control) {
    const Vec2 middle = RectTransform::Of(control).GetScreenRect().GetCenter();
    const SceneNode* hit = EventSystem::Raycast(middle);
    if (!hit || !DoesTapReach(*hit, control)) {
        return false;
    }
    EventSystem::Press(KEY_POINTER, middle);
    EventSystem::Release(KEY_POINTER, middle);
    return true;
}

/// The window on top, when that is the window the button opens.
WinBase* FindOpened(const SceneNode& button) {
    const auto* opener = button.GetComponent<WindowOpenerBeh>();
    WinBase* top = opener && GUIManager::GetInstance() ? GUIManager::GetTopmost() : nullptr;
    return top && top->GetWindowType() == opener->windowType ? top : nullptr;
}

/// Closes the window by its close button: a tap where a finger would reach it, or else its press where only
/// a part of the same window lies over it, as the shade of a list that the window has open. A finger's tap
/// there would only close the list; the key closes what it opened at one stroke. A close button under
/// another window is left alone.
void CloseByItsCross(WinBase& window) {
    const auto* cross = window.GetNode().GetComponentInChildren<WindowCloseBeh>();
    if (!cross || TapIfReached(cross->GetNode())) {
        return;
    }
    auto* button = cross->GetComponent<Button>();
    const Vec2 middle = RectTransform::Of(cross->GetNode()).GetScreenRect().GetCenter();
    const SceneNode* hit = EventSystem::Raycast(middle);
    if (button && button->AcceptsInput() && hit && hit->IsWithin(window.GetNode())) {
        button->onClick.Invoke();
    }
}

} // namespace

void PressButtonHandler::Handle(const Value&) {
    if (!button || TapIfReached(*button)) {
        return;
    }
    if (WinBase* opened = FindOpened(*button)) {
        CloseByItsCross(*opened);
    } else if (closer) {
        TapIfReached(*closer);
    }
}

} // namespace tide
