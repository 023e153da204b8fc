/*
 * Draws the item of a bag or storage slot and turns touches on it into global UI events. Slot data
 * is read from the parent's ISlot at each redraw, which follows a slot being given or any
 * inventory update. A press announces the item at once and its release announces the end of the
 * press, so listeners can show an item for the length of a press.
 */
#include "game/ui/windows/items/slots/ItemBeh.h"

#include "engine/canvas/Image.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/data/records/Inventory.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/popups/PopupsManager.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

std::shared_ptr<records::ItemSlot> ItemBeh::GetItemSlotData() const {
    return _slotBeh->GetData();
}

void ItemBeh::Refresh() {
    DrawDurability();
    DrawPicture();
    if (blueprintIcon) {
        blueprintIcon->GetNode().SetActive(!IsEmpty() && ItemModelExtension::HasResearchAction(GetModel()));
    }
}

void ItemBeh::OnLongTap() {
    PopupsManager::ShowItemInfoPopup(this);
    // The popup takes over from here, so the press is declared over without waiting for the finger
    // to lift.
    GlobalEvents::Ui().ItemPressEnded.Invoke();
}

void ItemBeh::Construct(Container&) {
    // The slot is found through its interface, so this view depends on no particular slot class.
    _slotBeh = parentSlot->GetComponent<ISlot>();
    _selectableItem = GetComponent<SelectableItemBeh>();
    _baseItem = GetComponent<BaseItem>();
}

void ItemBeh::OnCreate() {
    _selectableItem->ItemSelected.Add({this, &ItemBeh::OnSelected});
    _selectableItem->LongTap.Add({this, &ItemBeh::OnLongTap});
    // Announced on touch, before it is known whether a tap, a long tap or a drag follows; a tap
    // that selects the item announces it again through OnSelected.
    _selectableItem->PointerDown.Add({this, &ItemBeh::AnnounceSelection});
    // A press that ends with no tap, as one lifted over a popup that opened under the finger, is over too.
    _selectableItem->PointerUp.Add({this, &ItemBeh::EndPress});
    _slotBeh->SlotSpawned.Add({this, &ItemBeh::Refresh});
    Refresh(); // The slot may have come while the view was hidden.
}

void ItemBeh::OnEnable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &ItemBeh::Refresh});
}

void ItemBeh::OnDisable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &ItemBeh::Refresh});
}

void ItemBeh::DrawDurability() {
    // Both parts of the bar are optional, and a view that lacks either draws none.
    if (!progressObject || !progress) {
        return;
    }
    const std::optional<float> durability = GetDurability();
    progressObject->SetActive(durability.has_value());
    if (durability) {
        progress->SetFillAmount(*durability);
        progress->SetColor(ItemModelExtension::HasBottleAction(GetModel()) ? PROGRESS_COLOR_WATER
                                                                           : PROGRESS_COLOR_DURABILITY);
    }
}

void ItemBeh::DrawPicture() {
    if (IsEmpty()) {
        // What the slot held is gone: so is its choice, as its panel clears.
        if (_selectableItem->IsSelected()) {
            _selectableItem->SetSelected(false);
        }
        _baseItem->SetEmpty();
        return;
    }
    // A chosen stack keeps its frame as its count changes.
    if (_selectableItem->IsSelected()) {
        _baseItem->SetBg(_selectableItem->selectedBg);
    } else {
        _baseItem->SetDefaultBg();
    }
    _baseItem->SetImage(GetIconName());
    // Items that do not stack show no number, since their amount may stand for durability, which
    // the bar already shows.
    _baseItem->SetText(ItemModelExtension::CanMerge(GetModel()) ? std::to_string(GetAmount()) : "");
}

void ItemBeh::OnSelected(const Component&, bool isSelected) {
    // Losing the selection is not announced.
    if (isSelected) {
        AnnounceSelection();
    }
}

void ItemBeh::EndPress(const Component&) {
    GlobalEvents::Ui().ItemPressEnded.Invoke();
}

void ItemBeh::AnnounceSelection() {
    GlobalEvents::Ui().ItemSelected.Invoke(this, {_baseItem->GetImage(), this, GetItemSlotData()});
}

} // namespace tide
