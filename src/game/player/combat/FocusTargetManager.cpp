#include "game/player/combat/FocusTargetManager.h"

#include "engine/base/RunLocal.h"
#include "game/core/events/BattleEvents.h"

#include <algorithm>

namespace tide {

namespace {

/// Outlives scenes. An enemy that has been destroyed leaves an empty entry, which counts for nothing.
RunLocal<std::vector<Ref<EnemyLogic>>> enemiesAttackingMe;

void ForgetAttacker(Ref<EnemyLogic> enemy) {
    std::erase_if(*enemiesAttackingMe,
                  [&enemy](const Ref<EnemyLogic>& listed) { return !listed || listed == enemy; });
}

void RememberAttacker(Ref<EnemyLogic> enemy) {
    ForgetAttacker(enemy);
    enemiesAttackingMe->push_back(enemy);
}

} // namespace

bool FocusTargetManager::AnyEnemyAttackingMe() {
    return std::ranges::any_of(*enemiesAttackingMe, &Ref<EnemyLogic>::Get);
}

void FocusTargetManager::OnCreate() {
    GlobalEvents::Battle().EnemyIsAttackingPlayer.Add({this, RememberAttacker});
    GlobalEvents::Battle().EnemyStoppedAttackingPlayer.Add({this, ForgetAttacker});
}

} // namespace tide
