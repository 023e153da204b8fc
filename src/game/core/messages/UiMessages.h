#pragma once

#include "game/core/messages/MessageHub.h"

#include <string>

namespace tide {

class Tag;
struct PointerEvent;

/// An interactable button was clicked; comes before the button's own callback. The click is lent for the
/// delivery only.
struct OnButtonClicked : ContentMessage<const PointerEvent*> {};

/// The sender, an item view, became the selected one of the group that shares the tag.
struct ItemWasClicked : ContentMessage<Ref<Tag>> {};

/// A text for the HUD to show, already localised.
struct GameWarningMessage : ContentMessage<std::string> {};

/// A warning that no longer holds, as the words on a tap too far from the raft once a tap has placed the
/// piece: the HUD drops it at once if it still shows it.
struct GameWarningWithdrawn : ContentMessage<std::string> {};

/// The cancel button was pressed.
struct CancelPlayerAction : EmptyMessage {};

enum class StrangeUserReason : int { OpenWindow = 0 };

/// The player has found the hidden developer window.
struct StrangeUserDetected : ContentMessage<StrangeUserReason> {};

} // namespace tide
