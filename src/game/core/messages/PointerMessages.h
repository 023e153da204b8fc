#pragma once

#include "engine/base/Math.h"
#include "game/core/messages/MessageHub.h"

namespace tide {

/// A finger on the screen.
struct PointerInfo {
    int index = 0;
    Vec2 position{}; ///< Screen pixels.
};

/// A finger has touched the screen outside the interface.
struct PointerDown : ContentMessage<PointerInfo> {};

/// A tracked finger has been lifted.
struct PointerUp : ContentMessage<PointerInfo> {};

} // namespace tide
