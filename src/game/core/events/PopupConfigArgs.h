#pragma once

#include "engine/base/Value.h"

namespace tide {

class PopupConfig;

/// The set-up with which `UiEvents::OpenWindow` opens a configured popup.
struct PopupConfigArgs {
    Ref<PopupConfig> config{};
    Value data{};     ///< Handed to the handlers of the popup's buttons.
    Value itemInfo{}; ///< An `IItemInfo`, a view or a shared plain one, to show in place of the icon.
};

} // namespace tide
