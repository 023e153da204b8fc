/*
 * Draws one of the hero's equipment slots and takes part in selection. OnCreate hands the saved
 * slot at slotIndex to itemSlotBeh, and everything drawn is read back through that object. While
 * enabled, the view redraws at each inventory update, lights up or dims as items elsewhere are
 * touched, and announces its own selection.
 */
#include "game/ui/windows/items/slots/EquipSlotBeh.h"

#include "engine/assets/Sprite.h"
#include "engine/canvas/Image.h"
#include "engine/inject/Container.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/data/GameProfile.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/items/slots/DragAndDrop.h"
#include "game/ui/windows/items/slots/ItemSlotBeh.h"

namespace tide {

std::shared_ptr<records::ItemSlot> EquipSlotBeh::GetItemSlotData() const {
    return itemSlotBeh->GetData();
}

void EquipSlotBeh::Refresh() {
    const std::optional<float> durability = GetDurability();
    progressObject->SetActive(durability.has_value());
    // Without a durability the bar is hidden, so the 0 is never seen.
    progress->SetFillAmount(durability.value_or(0));
    if (IsEmpty()) {
        _baseItem->SetImage(defaultSprite.Get(), true);
    } else {
        _baseItem->SetImage(GetPlainIconName());
        // This also puts out a highlight, so a filled slot loses it at the next inventory update.
        _baseItem->SetBg(normalBg.Get());
    }
    // A quick pocket holds a stack.
    const bool isStack = !IsEmpty() && ItemModelExtension::CanMerge(GetModel());
    _baseItem->SetText(isStack ? std::to_string(GetAmount()) : "");
    _selectableItem->SetInteractable(!IsEmpty());
    // An empty slot shows only its silhouette, which must be neither selected nor dragged away.
    _dragHandler->SetActive(!IsEmpty());
}

void EquipSlotBeh::Highlight(bool fits) {
    _baseItem->SetBg(fits ? canReceveItemBg.Get() : normalBg.Get());
}

void EquipSlotBeh::Construct(Container& container) {
    _gameProfile = container.Resolve<GameProfile>();
    _selectableItem = GetComponent<SelectableItemBeh>();
    _baseItem = GetComponent<BaseItem>();
    _dragHandler = GetComponent<DragHandlerBeh>();
}

void EquipSlotBeh::OnCreate() {
    const auto& slots = _gameProfile->GetHero().GetEquippedItems().GetItemSlots();
    // The default index of -1, or one past the hero's slots, leaves the view without data, and it
    // is then drawn as empty.
    if (slotIndex >= 0 && slotIndex < slots.GetCount()) {
        itemSlotBeh->OnSpawned(slots[slotIndex]);
    }
}

void EquipSlotBeh::OnEnable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &EquipSlotBeh::Refresh});
    GlobalEvents::Ui().ItemSelected.Add({this, &EquipSlotBeh::OnItemTouched});
    _selectableItem->ItemSelected.Add({this, &EquipSlotBeh::OnSelected});
    // Updates are not heard while disabled, so the view catches up here.
    Refresh();
}

void EquipSlotBeh::OnDisable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &EquipSlotBeh::Refresh});
    GlobalEvents::Ui().ItemSelected.Remove({this, &EquipSlotBeh::OnItemTouched});
    _selectableItem->ItemSelected.Remove({this, &EquipSlotBeh::OnSelected});
}

void EquipSlotBeh::OnItemTouched(const Value& sender, const ItemSelectedArgs& args) {
    const auto* touched = args.data.As<records::ItemSlot>();
    const auto slot = GetItemSlotData();
    // Selections sent by equipment slots are passed over, so only an item touched elsewhere
    // changes the highlight.
    if (!sender.Is<EquipSlotBeh>() && slot && touched && ItemSlotExtension::AnyItem(*touched)) {
        // A slot that does not fit gets its normal background back, which clears the highlight
        // left by the item touched before.
        Highlight(ItemSlotExtension::CanAcceptItem(*slot, touched->GetItemInSlot().GetItem()));
    }
}

void EquipSlotBeh::OnSelected(const Component&, bool isSelected) {
    if (isSelected) {
        GlobalEvents::Ui().ItemSelected.Invoke(this, {_baseItem->GetImage(), this});
    }
}

} // namespace tide
