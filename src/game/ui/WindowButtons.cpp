/*
 * Subscribes to the click of the `MyButton` on the same node at start, and passes each click to
 * `GUIManager`.
 */
#include "game/ui/WindowButtons.h"

#include "game/ui/GUIManager.h"
#include "game/ui/controls/MyButton.h"

namespace tide {

void WindowOpenerBeh::OnStart() {
    Ref(GetComponent<MyButton>())->onClick.Add({this, &WindowOpenerBeh::OnClick});
}

void WindowOpenerBeh::OnClick() {
    GUIManager::OpenWindow(windowType, GetComponent<WindowSetupBeh>());
}

void WindowCloseBeh::OnStart() {
    Ref(GetComponent<MyButton>())->onClick.Add({this, &WindowCloseBeh::OnClick});
}

void WindowCloseBeh::OnClick() {
    // A button inside a window names that window, so the choice does not depend on what lies on
    // top.
    if (WinBase* window = GetComponentInParent<WinBase>()) {
        GUIManager::Close(*window);
    } else {
        GUIManager::CloseWindow();
    }
}

} // namespace tide
