#pragma once

#include "game/core/messages/MessageHub.h"

namespace tide {

/// How far start-up has come, in percent.
struct GameLoadingProgress : ContentMessage<int> {};

/// The answer to the profile's load has arrived and is yet to be examined. The sender is that answer.
struct GameProfileLoaded : ContentMessage<int> {};

/// The loaded profile has become the run's `GameProfile`.
struct GameProfileInstantiated : EmptyMessage {};

/// How much of the raft's assets has been preloaded, in percent.
struct GameAssetsLoaded : ContentMessage<int> {};

/// A scene's service locator has woken.
struct InjectHelperInstantiated : EmptyMessage {};

} // namespace tide
