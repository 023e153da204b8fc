#pragma once

#include "engine/scene/Component.h"

namespace tide {

/// Base of the game's authored components and views. A field that must be set is a `Link`, which the content
/// check finds through `FindEmptyLinks` and reports with the node's path.
class GameBeh : public Component {};

} // namespace tide
