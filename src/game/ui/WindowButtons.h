#pragma once

#include "game/core/GameBeh.h"
#include "game/data/models/WindowType.h"

namespace tide {

/// Stands beside a `WindowOpenerBeh`, and is handed to the window as its set-up.
class WindowSetupBeh : public GameBeh {};

/// Makes the button on its node open a window.
class WindowOpenerBeh final : public Component {
public:
    WindowType windowType = WindowType::None;

private:
    void OnStart() override;
    void OnClick();
};

/// Makes the button on its node close the window or popup that it sits on; outside any, the top popup or
/// else the open window.
class WindowCloseBeh final : public Component {
private:
    void OnStart() override;
    void OnClick();
};

} // namespace tide
