/*
 * Compares the amount a trip needs with what the inventory can supply, and colours the item's
 * background by the result. While enabled it listens for slot changes, so the colour follows the
 * hero's inventory.
 */
#include "game/ui/windows/islands/RandomIslandRequiredItem.h"

#include "engine/assets/Sprite.h"
#include "engine/inject/Container.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/events/InventoryEvents.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

void RandomIslandRequiredItem::Refresh() {
    if (!GetModel()) {
        _baseItem->SetDefaultBg();
        _baseItem->SetText("INVALID\nITEM");
        return;
    }
    _baseItem->SetImage(GetIconName());
    // A single item goes without a number.
    _baseItem->SetText(GetAmount() > 1 ? std::to_string(GetAmount()) : "");
    _baseItem->SetBg(IsActive() ? bgGreen.Get() : bgRed.Get());
}

void RandomIslandRequiredItem::AddNeededItemAmount() {
    if (GetModel() && !IsActive()) {
        // `IsActive` was false, so this is above zero: needing 5 and holding 3 asks for 2.
        int missing = CountMissing();
        ErrorsHandler::LogError(this, _inventoryController->PickUpItem(GetModel(), missing));
    }
}

void RandomIslandRequiredItem::Construct(Container& container) {
    RecipeItemBase::Construct(container);
    _inventoryController = container.Resolve<InventoryController>();
}

void RandomIslandRequiredItem::OnEnable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &RandomIslandRequiredItem::Refresh});
}

void RandomIslandRequiredItem::OnDisable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &RandomIslandRequiredItem::Refresh});
}

int RandomIslandRequiredItem::CountMissing() const {
    // A surplus makes this negative, which is why `IsActive` tests for zero or less.
    return GetAmount() - _inventoryController->GetTotalItemsCountAvailableToTake(GetModel());
}

} // namespace tide
