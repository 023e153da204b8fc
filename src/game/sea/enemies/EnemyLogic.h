#pragma once

#include "game/player/damage/DamageHandler.h"

namespace tide {

/// An enemy as the battle events carry it: something that can be hurt.
class EnemyLogic : public DefaultDamageHandler {};

} // namespace tide
