/*
 * Takes both kinds of hit through the same path: a dead hero is turned away, the equipment wears,
 * and `TakeDamageLogic` then applies the health loss and announces it. No health is stored here.
 * It is read from the status controller at each call, so `IsAlive` reflects a hit as soon as that
 * hit has been applied.
 */
#include "game/player/damage/PlayerDamageHandler.h"

#include "engine/inject/Container.h"
#include "game/core/messages/CombatMessages.h"
#include "game/fx/EffectsManager.h"
#include "game/player/statuses/StatusChanger.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/inventory/InventoryController.h"

namespace tide {

void PlayerDamageHandler::Construct(Container& container) {
    _statusController = container.Resolve<StatusController>();
    _statusChanger = container.Resolve<StatusChanger>();
    _inventoryController = container.Resolve<InventoryController>();
}

int PlayerDamageHandler::TakeDamage(const AreaDamageInfo& damage) {
    if (!IsAlive() || TryToAbsorb(damage)) {
        return 0;
    }
    _inventoryController->DamageEquippedItems(damage.items);
    return TakeDamageLogic(damage.player);
}

int PlayerDamageHandler::TakeDamage(int damage) {
    if (!IsAlive()) {
        return 0;
    }
    _inventoryController->DamageEquippedItems(0, 1);
    return TakeDamageLogic(damage);
}

int PlayerDamageHandler::GetCurrentHP() const {
    return _statusController->GetStatusValue(HeroStatType::Health);
}

int PlayerDamageHandler::GetMaxHP() const {
    return _statusController->GetStatusMaxValue(HeroStatType::Health);
}

void PlayerDamageHandler::ChangeStatus(HeroStatType statusType, int value) {
    if (IsAlive()) {
        _statusController->ChangeStatus(statusType, value, HeroStatType::Health);
    }
}

/// Any protection at all takes the whole dose, however little of it is left.
bool PlayerDamageHandler::TryToAbsorb(const AreaDamageInfo& damage) {
    const auto protection = _inventoryController->GetProtectionItems(damage.damageType);
    // For a dose of 5 and stacks of 3 and 4, the first stack loses 3 and the second 2, which
    // leaves 2 in the second.
    int toRemove = damage.protectionItem;
    for (const auto& stack : protection) {
        if (toRemove <= 0) {
            break;
        }
        const int removed = std::min(stack->GetCount(), toRemove);
        ItemInSlotExtension::DecreaseAmountOfItemsInSlot(*stack, removed);
        toRemove -= removed;
    }
    // The answer rests on the list as it was fetched, so it is true even if the stacks ran out
    // before the dose did.
    return !protection.empty();
}

int PlayerDamageHandler::TakeDamageLogic(int damage) {
    // An overridden hit still goes through as 0, so the effect, the message and the listeners are
    // reached as usual.
    const int taken = _statusChanger->ApplyDamage(_overriddenDamage ? 0 : damage);
    EffectsManager::InstantiateEffect(EffectsManager::EffectType::Blood, GetNode().GetPosition());
    const bool hadParasites = _statusController->GetStatusValue(HeroStatType::Parasites) > 0;
    // The health loss has been applied by now, so `isFatal` already counts this hit.
    MessageHub::Publish<PlayerTakeDamage>(
        this, {.finalDamage = taken, .isFatal = _statusController->IsDead(), .hadParasites = hadParasites});
    // The base class only announces, so it gets the amount that `ApplyDamage` returned and not the
    // raw hit.
    return DefaultDamageHandler::TakeDamage(taken);
}

} // namespace tide
