#pragma once

#include "engine/scene/Component.h"

namespace tide {

class DebugConsole;

/// Keeps the debug console out of a player's sight until the developer window has been opened.
class DebugConsoleController final : public Component {
public:
    Link<DebugConsole> debugConsole{this, "debugConsole"};
    /// The drawing orders of the console's popup: while the developer window is open, over it; else under
    /// every window, whose frame it would hide.
    int popupOrderOverDeveloperWindow = 0;
    int popupOrderUnderWindows = 0;

    [[nodiscard]] static DebugConsoleController* GetInstance();
    void Enable();
    void SetDeveloperWindowOpen(bool isOpen);

private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace tide
