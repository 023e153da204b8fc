#pragma once

#include "engine/base/Event.h"
#include "engine/base/Value.h"
#include "game/data/models/WindowType.h"

namespace tide {

class IItemInfo;
class Image;

/// What an item view tells of the thing that the player touched. All empty when the selection is cleared.
struct ItemSelectedArgs {
    Ref<Image> image{};
    const IItemInfo* itemInfo = nullptr; ///< Lent for the raise only.
    Value data{};
    Value extra{};
};

/// Requests to the window manager, and news of windows.
struct UiEvents {
    /// The set-up is a `PopupConfigArgs` for a popup; otherwise whatever the window expects, or empty.
    Event<WindowType, const Value& /*setup*/> OpenWindow;
    /// `None` closes the top popup, or else the first open window.
    Event<WindowType> CloseWindow;
    Event<> CloseAllWindows;
    Event<WindowType> WindowWasOpened;
    Event<WindowType> WindowWasClosed;
    Event<const Value& /*sender*/, const ItemSelectedArgs&> ItemSelected;
    /// A press on an item view ended without choosing it: its drag is over, whatever the drop did, or its
    /// long tap showed its info.
    Event<> ItemPressEnded;
};

namespace GlobalEvents {
UiEvents& Ui();
}

} // namespace tide
