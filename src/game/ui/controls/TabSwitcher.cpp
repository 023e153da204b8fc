/*
 * Keeps no record of the current tab: ActivateTabOf locks its button and unlocks the others, and
 * Validate finds it again by that lock. Locking also keeps the open tab from being tapped again.
 */
#include "game/ui/controls/TabSwitcher.h"

#include "engine/canvas/controls/Button.h"

#include <algorithm>

namespace tide {

void TabSwitcher::Validate() {
    const auto current =
        std::ranges::find_if(tabWindows, [](const TabWindow& tab) { return !tab.button->IsInteractable(); });
    // Looks at the button's own switch, so hiding a parent of the whole tab row changes nothing.
    if (current != tabWindows.end() && !current->button->GetNode().IsActiveSelf()) {
        ActivateDefaultTab();
    }
}

void TabSwitcher::OnCreate() {
    for (const TabWindow& tab : tabWindows) {
        tab.button->onClick.Add({this, [this, tab] { ActivateTab(tab); }});
    }
    ActivateDefaultTab();
}

void TabSwitcher::ActivateTabOf(const Button* button) {
    for (const TabWindow& tab : tabWindows) {
        const bool isCurrent = tab.button == button;
        tab.content->SetActive(isCurrent);
        tab.button->SetInteractable(!isCurrent);
    }
}

} // namespace tide
