/*
 * Turns consumables into changes of the hero's statuses. ConsumeItem first checks that some status
 * still has room for the change, then applies one item, and only if that took effect removes it
 * from the stack, announces its use and hands out what it leaves behind. The effect comes at once
 * or in half-second doses from a timer that runs on after the call.
 */
#include "game/raft/inventory/ConsumeController.h"

#include "game/core/ErrorsHandler.h"
#include "game/core/TimedRoutines.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/messages/ItemMessages.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/inventory/InventoryController.h"

#include <algorithm>

namespace tide {

using models::ItemActionConsume;
using records::ItemInSlot;

namespace {

// Durations up to this count as instant, which also keeps a zero duration out of the division in
// ApplyItemAction.
constexpr float INSTANT_SECONDS = 0.001f;
constexpr float DOSE_PERIOD_SECONDS = 0.5f;
/// Added before truncating: a need of under a hundredth of an item counts as none.
constexpr float NEED_ROUNDING = 0.99f;

} // namespace

ConsumeController::ConsumeController(StatusController& statusController,
                                     InventoryController& inventoryController)
    : _statusController(statusController), _inventoryController(inventoryController) {}

bool ConsumeController::ConsumeItem(ItemInSlot& stack) {
    const ItemActionConsume* action = GetAction(stack);
    if (!action) {
        return false;
    }
    if (GetMaxRequiredItemsToConsume(*action) == 0) {
        ErrorsHandler::ConsumeWillHaveNoEffect(this);
        return false;
    }
    // Read before UseItem, since taking the last one may leave the stack without its item.
    const models::ItemModel* item = stack.GetItem();
    if (ApplyItemAction(*action, 1)) {
        UseItem(stack, 1);
        RecycleItem(item);
    }
    return true;
}

bool ConsumeController::CanConsumeItem(const ItemInSlot& stack) {
    return GetAction(stack) != nullptr;
}

const ItemActionConsume* ConsumeController::GetAction(const ItemInSlot& stack) {
    return ItemModelExtension::GetConsumeAction(stack.GetItem());
}

// One item changes all its statuses together, so the neediest status sets the number, not the sum.
// Starting from 0 keeps a negative need from counting.
int ConsumeController::GetMaxRequiredItemsToConsume(const ItemActionConsume& action) const {
    int most = 0;
    for (const models::StatusChange& change : action.statuses) {
        most = std::max(most, CountItemsNeeded(change));
    }
    return most;
}

int ConsumeController::CountItemsNeeded(const models::StatusChange& change) const {
    if (change.value == 0) {
        return 0;
    }
    // A gain aims at the maximum and a loss at zero, so gap and change normally share a sign. With
    // 30 of 100 and a change of 25, 70 / 25 + 0.99 = 3.79 gives 3; with 40 and a change of -15,
    // 3.66 gives 3.
    const int goal = change.value > 0 ? _statusController.GetStatusMaxValue(change.type) : 0;
    const auto gap = static_cast<float>(goal - _statusController.GetStatusValue(change.type));
    return static_cast<int>(gap / static_cast<float>(change.value) + NEED_ROUNDING);
}

bool ConsumeController::ApplyItemAction(const ItemActionConsume& action, int count) {
    if (action.duration <= INSTANT_SECONDS) {
        return ApplyStatuses(action, static_cast<float>(count));
    }
    // For one item over 5 seconds the dose is 0.5 / 5 = 0.1. The first is applied now, and the
    // timer gets the other 4.5 seconds. The result speaks for the first dose alone.
    const float dose = static_cast<float>(count) * DOSE_PERIOD_SECONDS / action.duration;
    const bool applied = ApplyStatuses(action, dose);
    // The action is captured by reference, so it must outlive the last dose.
    TimedRoutines::Periodic(DOSE_PERIOD_SECONDS, action.duration - DOSE_PERIOD_SECONDS,
                            {this, [this, &action, dose] { ApplyStatuses(action, dose); }});
    return applied;
}

bool ConsumeController::ApplyStatuses(const ItemActionConsume& action, float fraction) {
    bool anyApplied = false;
    for (const models::StatusChange& change : action.statuses) {
        // `|=` does not stop at the first success, so every status gets its change.
        anyApplied |= ApplyStatus(change, fraction);
    }
    return anyApplied;
}

bool ConsumeController::ApplyStatus(const models::StatusChange& change, float fraction) {
    // Each dose is rounded by itself: a change of 30 at 0.1 gives 3.
    const int amount = RoundToInt(fraction * static_cast<float>(change.value));
    const bool applied = _statusController.ChangeStatus(change.type, amount, HeroStatType::Health);
    // Only gains are announced, as made or failed; losses pass without an event.
    if (amount > 0 && applied) {
        GlobalEvents::Hero().PlayerChangedStatus.Invoke(change.type, amount);
    } else if (amount > 0) {
        GlobalEvents::Hero().PlayerFailedToChangeStatus.Invoke(change.type);
    }
    return applied;
}

void ConsumeController::UseItem(ItemInSlot& stack, int count) {
    // The record of what was used is made while the stack still holds the item.
    auto used = ItemInSlotExtension::Create(stack.GetItem(), count);
    ItemInSlotExtension::DecreaseAmountOfItemsInSlot(stack, count);
    MessageHub::Publish<ItemWasUsed>(this, std::move(used));
}

void ConsumeController::RecycleItem(const models::ItemModel* item) {
    for (const models::ItemActionRecycling* action : ItemModelExtension::GetRecycleActions(item)) {
        int amount = action->count.GetRandom();
        _inventoryController.PickUpItem(action->item, amount);
    }
}

bool ConsumeController::TryToEquip(records::ItemSlot& slot) {
    return _inventoryController.TryToEquip(slot);
}

} // namespace tide
