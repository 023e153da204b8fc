/*
 * Shows a strike in two steps joined by `_playerAttackedInfo`: the message stores the target and
 * the delay, and the next enabling hands them to the outfit. The message must come first, or that
 * enabling shows the swing without an attack on a target.
 */
#include "game/player/combat/PlayerAttackBeh.h"

#include "engine/inject/Container.h"
#include "game/data/models/items/ItemActions.h"
#include "game/fx/AnimatorHolder.h"
#include "game/player/outfit/Outfit.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/world/travel/IslandsController.h"

namespace tide {

void PlayerAttackBeh::Construct(Container& container) {
    _outfit = container.Resolve<Outfit>();
    _islandsController = container.Resolve<IslandsController>();
    _inventoryController = container.Resolve<InventoryController>();
    _token = MessageHub::Subscribe<PlayerAttacked>(
        {this, [this](const PlayerAttacked& message) { _playerAttackedInfo = message.content; }});
}

void PlayerAttackBeh::OnEnable() {
    animatorHolder->SetTrigger(ChooseTrigger());
    _outfit->TakeToolFromBack();
    // The exchange empties the store, so that a later enabling without a new message does not
    // shoot at the old target.
    if (const auto strike = std::exchange(_playerAttackedInfo, std::nullopt); strike && strike->enemyLogic) {
        _outfit->PlayerAttacked(strike->enemyLogic->GetNode(), strike->damageDelay);
    }
}

void PlayerAttackBeh::OnDisable() {
    // When the whole hero goes, nothing is left to put away.
    if (animatorHolder->GetNode().IsActiveInHierarchy() && !_islandsController->IsOnIsland()) {
        _outfit->MoveToolToBack();
    }
}

const char* PlayerAttackBeh::ChooseTrigger() const {
    // The hero counts as unarmed in the water, as he does when the blow is worked out.
    const models::ItemActionWeapon* weapon =
        _outfit->IsInWater() ? nullptr : _inventoryController->GetWeapon();
    switch (weapon ? weapon->characterAnimation : AttackAnimationId::Fist) {
    case AttackAnimationId::ShotRifle:
        return "2HandAttack";
    case AttackAnimationId::Bow:
        return "BowAttack";
    default:
        return DEFAULT_ATTACK;
    }
}

} // namespace tide
