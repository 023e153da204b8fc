#pragma once

#include "engine/base/Value.h"
#include "game/core/GameBeh.h"
#include "game/data/models/WindowType.h"

namespace tide {

/// The base of every window and popup. `GUIManager` shows and hides them; everyone else asks it by type.
class WinBase : public GameBeh {
public:
    WindowType windowType = WindowType::None;

    [[nodiscard]] WindowType GetWindowType() const { return windowType; }
    [[nodiscard]] bool IsClosed() const { return _isClosed; }
    void SetIsClosed(bool isClosed) { _isClosed = isClosed; }

    /// Centres the window and closes it.
    virtual void Initialize();
    /// False when it was open already. A popup is shown again whenever the one above it closes.
    virtual bool ShowWindow(const Value& setup);
    virtual void HideWindow();
    /// Hides it without telling anyone.
    void Close();
    /// A passing popup, such as the hero's speech bubble, is closed only by its own type: a close meant for
    /// whatever is on top passes over it.
    [[nodiscard]] virtual bool IsPassing() const { return false; }

private:
    bool _isClosed = true;
};

} // namespace tide
