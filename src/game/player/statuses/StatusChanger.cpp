/*
 * Copies equipment totals into the hero's damage, armour and resistances, and reduces raw heat,
 * cold and blows by them. Without an InjectHelper it waits for that to be announced; from then on
 * each equipment update copies the totals again and replays the last heat and cold against the new
 * resistances. One token serves both subscriptions in turn.
 */
#include "game/player/statuses/StatusChanger.h"

#include "game/core/InjectHelper.h"
#include "game/core/messages/ItemMessages.h"
#include "game/core/messages/LoadingMessages.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/inventory/InventoryController.h"

namespace tide {

using enum HeroStatType;

StatusChanger::StatusChanger(StatusController& statusController, InventoryController& inventoryController,
                             const models::HeroConfig& heroConfig)
    : _statusController(statusController), _inventoryController(inventoryController),
      _heroConfig(heroConfig) {
    if (InjectHelper::HasInstance()) {
        FollowEquipment();
    } else {
        _subscriptionToken = MessageHub::Subscribe<InjectHelperInstantiated>(
            {this, &StatusChanger::OnInjectHelperInstantiated});
    }
}

int StatusChanger::ApplyHeat(int value) {
    _weatherHeat = value;
    // With ResistHot at 25, a heat of 40 becomes 75.0 * 40 / 100 = 30.
    const int heat = ModifyValueByItemStat(value, ResistHot);
    _statusController.SetStatusValue(Heat, heat);
    return heat;
}

int StatusChanger::ApplyCold(int value) {
    _weatherCold = value;
    const int cold = ModifyValueByItemStat(value, ResistCold);
    _statusController.SetStatusValue(Cold, cold);
    return cold;
}

int StatusChanger::ApplyDamage(int value) {
    const int damage = ModifyValueByItemStat(value, Armor);
    // ChangeStatus applies the Health multipliers on top of armour, so the health lost can differ
    // from the damage returned.
    _statusController.ChangeStatus(Health, -damage, Health);
    return damage;
}

void StatusChanger::ApplyItemStats() {
    for (const HeroStatType type : {Damage, Armor, ResistCold, ResistHot}) {
        _statusController.SetStatusValue(type, _inventoryController.GetTotalStatValueFromEquippedItems(type));
    }
    const bool isUnarmed = !_inventoryController.GetWeapon();
    // Without a weapon, an item total of 0 and a default of 5 give 5; a total of 8 stands.
    if (isUnarmed && _statusController.GetStatusValue(Damage) < _heroConfig.defaultDamage) {
        _statusController.SetStatusValue(Damage, _heroConfig.defaultDamage);
    }
    // Comes last because it reads back the resistances that the loop has just stored.
    FeelWeather();
}

void StatusChanger::FeelWeather() {
    if (_weatherHeat) {
        ApplyHeat(*_weatherHeat);
    }
    if (_weatherCold) {
        ApplyCold(*_weatherCold);
    }
}

void StatusChanger::OnInjectHelperInstantiated() {
    // FollowEquipment overwrites the token, so the first subscription must be ended while it is
    // still held.
    MessageHub::Unsubscribe(_subscriptionToken);
    FollowEquipment();
}

void StatusChanger::FollowEquipment() {
    _subscriptionToken =
        MessageHub::Subscribe<EquippedItemWasUpdated>({this, &StatusChanger::ApplyItemStats});
    ApplyItemStats();
}

int StatusChanger::ModifyValueByItemStat(int value, HeroStatType statType) const {
    // Multiplying first keeps an exact half exact.
    const double percentLeft = 100.0 - _statusController.GetStatusValue(statType);
    return RoundToInt(percentLeft * value / 100);
}

} // namespace tide
