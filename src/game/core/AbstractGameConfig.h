#pragma once

#include "engine/assets/Assets.h"

namespace tide {

/// The base of the assets that tune how the game plays, as against how it looks.
class AbstractGameConfig : public Asset {};

} // namespace tide
