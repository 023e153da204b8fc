/*
 * Tells the handler's own listeners of a hit before the game-wide event, then returns the damage
 * unchanged.
 */
#include "game/player/damage/DamageHandler.h"

#include "game/core/events/BattleEvents.h"

namespace tide {

int DefaultDamageHandler::TakeDamage(int damage) {
    _onDamageReceived.Invoke(*this, damage);
    GlobalEvents::Battle().OnDamaged.Invoke(*this, damage);
    return damage;
}

} // namespace tide
