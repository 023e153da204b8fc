#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tide {

class Button;

/// Shows one of several pages. The current tab is the one whose button is locked.
class TabSwitcher final : public Component {
public:
    struct TabWindow {
        Ref<Button> button;
        Ref<SceneNode> content;
    };

    std::vector<TabWindow> tabWindows;
    Link<Button> defaultTabButton{this, "defaultTabButton"};

    void ActivateTab(const TabWindow& tab) { ActivateTabOf(tab.button.Get()); }
    void ActivateDefaultTab() { ActivateTabOf(defaultTabButton.Get()); }
    /// Falls back on the default tab when the current one's button has been hidden.
    void Validate();

private:
    void OnCreate() override;
    void ActivateTabOf(const Button* button);
};

} // namespace tide
