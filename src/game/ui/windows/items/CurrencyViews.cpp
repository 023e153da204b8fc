/*
 * Reads the count of one inventory slot and hands it to `Refresh`, which each kind of view draws
 * in its own way. A slot change, enabling and starting all lead through `InventoryChanged`, so the
 * count is read afresh and never kept here.
 */
#include "game/ui/windows/items/CurrencyViews.h"

#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/core/events/InventoryEvents.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/ui/hud/statuses/IStatViewHandler.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

std::shared_ptr<records::ItemSlot> CurrencyCounter::GetData(SlotType type) const {
    return _inventoryController->GetItemSlotByType(type);
}

int CurrencyCounter::GetAmountOfType(SlotType type) const {
    const auto slot = GetData(type);
    // A missing slot counts as zero, so views need no case for it.
    return slot ? slot->GetItemInSlot().GetCount() : 0;
}

void CurrencyCounter::Construct(Container& container) {
    _inventoryController = container.Resolve<InventoryController>();
}

void CurrencyCounter::OnCreate() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &CurrencyCounter::InventoryChanged});
}

void CurrencyItemBeh::Construct(Container& container) {
    // The base resolves the inventory that counting relies on.
    CurrencyCounter::Construct(container);
    _baseItem = GetComponent<BaseItem>();
}

void CurrencyItemBeh::Refresh(int count) {
    _baseItem->SetText(std::to_string(count));
}

std::string CurrencyItemView::GetText() const {
    const auto slot = GetData(slotType);
    // An empty slot gives an empty tooltip, and the item is dereferenced below only once there is
    // one.
    if (!slot || !ItemSlotExtension::AnyItem(*slot)) {
        return "";
    }
    const records::ItemInSlot& stack = slot->GetItemInSlot();
    // The name and count share a large first line, as in "Gold 12", with the description beneath.
    return FormatText("<size=40>{0} {1}</size>\n{2}", stack.GetItem()->name.GetValue(), stack.GetCount(),
                      stack.GetItem()->description.GetValue());
}

void CurrencyItemTextView::Refresh(int count) {
    text->SetText(std::to_string(count));
}

void EnergyProgressView::OnCreate() {
    // The base call subscribes to slot changes; without it the bar would miss them.
    CurrencyItemView::OnCreate();
    const models::ItemModel* energy = InventoryController::ENERGY_ITEM();
    // The most energy the hero can have is the item's stack limit, or zero if there is no such
    // item.
    _maxEnergy = energy ? energy->maxStack : 0;
    _viewHandler = GetComponent<IStatViewHandler>();
}

void EnergyProgressView::Refresh(int count) {
    _viewHandler->Handle(count, _maxEnergy);
}

} // namespace tide
