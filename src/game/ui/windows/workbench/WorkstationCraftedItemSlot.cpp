/*
 * Shows the finished products of a station and lets the player take, use or store them. Init sets
 * the workstation and Refresh redraws the slot, then SlotInitialized tells the buttons view which
 * station it may act on, or null when there is nothing to claim. Taking and using both change the
 * stack first, then report the difference in count to the workstation and raise StatusChanged.
 */
#include "game/ui/windows/workbench/WorkstationCraftedItemSlot.h"

#include "engine/inject/Container.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/events/InventoryEvents.h"
#include "game/data/records/ConstructionFeatures.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "game/data/rules/production/WorkstationExtension.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/inventory/UseController.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/hud/feeds/LootViewManagerBeh.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

namespace {

// Dereferences the completed slot unchecked, so callers first make sure that the station has
// something to claim.
records::ItemSlot& ProductsOf(const records::Workstation& workstation) {
    return WorkstationExtension::GetCraftCompletedSlot(workstation)->GetItemSlot();
}

} // namespace

void WorkstationCraftedItemSlot::Init(std::shared_ptr<records::Workstation> workstation) {
    _workstation = std::move(workstation);
    Refresh();
}

void WorkstationCraftedItemSlot::Refresh() {
    baseItem->SetDefaultBg();
    if (!_workstation || !HasActiveButtons(*_workstation)) {
        baseItem->SetEmpty();
        // Null makes the buttons view drop its station and hide both buttons.
        SlotInitialized.Invoke(nullptr);
        return;
    }
    const records::ItemInSlot& stack = ProductsOf(*_workstation).GetItemInSlot();
    baseItem->SetImage(ItemInSlotExtension::GetIconName(stack));
    baseItem->SetText(std::to_string(stack.GetCount()), _localizer->GetText("UI/TAP_TO_TAKE"));
    SlotInitialized.Invoke(_workstation);
}

bool WorkstationCraftedItemSlot::HasActiveButtons(const records::Workstation& workstation) {
    return WorkstationExtension::HasItemToClaim(workstation);
}

void WorkstationCraftedItemSlot::Construct(Container& container) {
    _inventoryController = container.Resolve<InventoryController>();
    _localizer = container.Resolve<ILocalizationManager>();
    selectableItem->ItemSelected.Add({this, &WorkstationCraftedItemSlot::OnSelected});
}

void WorkstationCraftedItemSlot::OnEnable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &WorkstationCraftedItemSlot::Refresh});
}

void WorkstationCraftedItemSlot::OnDisable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &WorkstationCraftedItemSlot::Refresh});
}

void WorkstationCraftedItemSlot::OnSelected(const Component&, bool isSelected) {
    // Deselection raises the same event, so only a selection claims.
    if (isSelected && _workstation && HasActiveButtons(*_workstation)) {
        Claim();
    }
}

void WorkstationCraftedItemSlot::Claim() {
    InventoryController::Inventories targets;
    for (const auto& inventory : _currentStorageToPutItems) {
        targets.push_back(inventory.get());
    }
    records::ItemInSlot& stack = ProductsOf(*_workstation).GetItemInSlot();
    // The count is read beforehand because the pick-up lowers it in the stack itself.
    const int countBefore = stack.GetCount();
    InventoryError error = InventoryError::None;
    {
        // Lives for the pick-up alone: the braces end it before the claim is recorded.
        const PickUpsForTheFeed toTell;
        error = _inventoryController->PickUpItem(stack, targets);
    }
    // The pick-up may be partial, so the difference is recorded and not the whole stack: 5 before
    // and 2 left counts as 3 claimed, and a failed pick-up that moves nothing counts as 0.
    WorkstationExtension::ItemsClaimed(*_workstation, countBefore - stack.GetCount());
    Refresh();
    ErrorsHandler::LogError(this, error);
    StatusChanged.Invoke();
}

void WorkstationUseInventoryButtonsView::Construct(Container&) {
    completedSlot->SlotInitialized.Add({this, &WorkstationUseInventoryButtonsView::OnSlotInitialized});
    useButton->onClick.Add({this, &WorkstationUseInventoryButtonsView::Use});
    // Passes a copy of the pointer, so the handler's argument stays valid even if the slot is
    // initialised again meanwhile and _workstation changes.
    inventoryButton->onClick.Add({this, [this] { InventoryClicked.Invoke(std::shared_ptr(_workstation)); }});
}

void WorkstationUseInventoryButtonsView::OnSlotInitialized(
    const std::shared_ptr<records::Workstation>& workstation) {
    _workstation = workstation;
    useButton->GetNode().SetActive(workstation &&
                                   UseController::CanUseItem(ProductsOf(*workstation).GetItemInSlot()));
    inventoryButton->GetNode().SetActive(workstation != nullptr);
}

void WorkstationUseInventoryButtonsView::Use() {
    // The local copy keeps the station alive and known: using the item can update the slot, and an
    // emptied slot resets _workstation to null through SlotInitialized before the count is taken.
    const auto workstation = _workstation;
    records::ItemSlot& products = ProductsOf(*workstation);
    const int countBefore = products.GetItemInSlot().GetCount();
    GlobalEvents::Inventory().UseItem.Invoke(products.Share());
    // The event returns no result, so the use is measured by the count: 4 before and 3 after
    // records 1, and an unchanged count records 0.
    WorkstationExtension::ItemsClaimed(*workstation, countBefore - products.GetItemInSlot().GetCount());
    StatusChanged.Invoke();
}

} // namespace tide
