/*
 * Helpers that attach window behaviour and tutorial ids to widgets as they are built.
 */
#include "content/screens/Gui.h"

#include "game/core/scene/ObjectId.h"
#include "game/ui/WindowButtons.h"

namespace tide::kit {

void WireCloseButton(SceneNode& window) {
    SceneNode* close = window.FindDescendant("Close");
    const MyButton* button = close ? close->GetComponent<MyButton>() : nullptr;
    // A cross with its own handlers keeps them alone; a window without a "Close" button is left as
    // it is.
    if (button && !button->onClick.HasHandlers()) {
        // A cross already made by Closing gets no second WindowCloseBeh.
        close->GetOrAddComponent<WindowCloseBeh>();
    }
}

Widget KnownAs(std::string id, Widget widget, std::string part) {
    return widget.Edit<SceneNode>([id = std::move(id)](SceneNode& node) { node.AddComponent<ObjectId>(id); },
                                  std::move(part));
}

Widget Opening(WindowType type, Widget button) {
    return button.With<WindowOpenerBeh>([type](WindowOpenerBeh& opener) { opener.windowType = type; });
}

Widget Closing(Widget button) {
    return button.With<WindowCloseBeh>();
}

} // namespace tide::kit
