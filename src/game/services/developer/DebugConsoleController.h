#pragma once

#include "engine/scene/Component.h"

namespace tide {

class DebugConsole;

/// Keeps the debug console out of a player's sight until the developer window has been opened.
class DebugConsoleController final : public Component {
public:
    Link<DebugConsole> debugConsole{this, "debugConsole"};

    [[nodiscard]] static DebugConsoleController* GetInstance();
    void Enable();

private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace tide
