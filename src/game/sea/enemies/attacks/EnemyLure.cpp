/*
 * Holds the bait that an enemy is drawn to and lets it go when that bait is removed or the player
 * hurts this enemy.
 */
#include "game/sea/enemies/attacks/EnemyLure.h"

#include "game/core/events/BattleEvents.h"
#include "game/sea/enemies/EnemyLogic.h"

namespace tide {

void EnemyLureTarget::RemoveLureTarget(const SceneNode* lure) {
    if (_lureTransform == lure) {
        _lureTransform = nullptr;
    }
}

Vec3 EnemyLureTarget::GetTargetPoint() const {
    return (_lureTransform ? *_lureTransform : GetNode()).GetPosition();
}

void EnemyLureTarget::OnCreate() {
    _damageHandler = GetComponentInChildren<DamageHandler>();
    GlobalEvents::Battle().PlayerMadeDamage.Add({this, &EnemyLureTarget::OnPlayerMadeDamage});
}

void EnemyLureTarget::OnPlayerMadeDamage(Ref<PlayerDamageHandler>, Ref<EnemyLogic> enemy) {
    // The event comes for every enemy struck, so it is matched with the handler found under this
    // node.
    if (_damageHandler == enemy.Get()) {
        _lureTransform = nullptr;
    }
}

} // namespace tide
