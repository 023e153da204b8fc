/*
 * Runs one slot that gathers a part for the steam engine, taking it by drag and drop and showing
 * the count against the amount needed. `Init` must come before clicks and drops, as it supplies
 * the part, the storage slot and the owner that moves the items. While enabled, the slot also
 * follows the game-wide item selection and lights up when the selected item is its part.
 */
#include "game/ui/windows/engine/SteamEngineCollectorSlot.h"

#include "engine/assets/Sprite.h"
#include "engine/canvas/Image.h"
#include "engine/text/FormatText.h"
#include "game/core/events/UiEvents.h"
#include "game/data/records/Inventory.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/windows/engine/SteamEngineCollectorView.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/items/slots/DragAndDrop.h"
#include "game/ui/windows/items/slots/IItem.h"

namespace tide {

void SteamEngineCollectorSlot::Init(const models::Ingredient& part,
                                    std::shared_ptr<records::ItemSlot> itemSlot,
                                    SteamEngineCollectorView& owner) {
    _part.emplace(part);
    _itemSlot = std::move(itemSlot);
    _owner = owner;
    _baseItem->SetImage(_part->GetIconName());
    Refresh();
}

void SteamEngineCollectorSlot::Refresh() {
    // Drops any highlight left from a selection, so the background falls back to green when full
    // and red otherwise.
    Highlight(false);
    _baseItem->SetText(FormatText("{0}/{1}", GetCount(), _part->GetAmount()));
}

void SteamEngineCollectorSlot::Highlight(bool canReceive) {
    // Being full outranks the highlight: a full slot stays green even when the selected item
    // matches.
    if (IsFull()) {
        _baseItem->SetBg(bgGreen.Get());
    } else {
        _baseItem->SetBg(canReceive ? canReceveItemBg.Get() : bgRed.Get());
    }
}

float SteamEngineCollectorSlot::GetProgress() const {
    if (!_part) {
        return 0;
    }
    // A slot without a part has returned 0 above. A part-filled one gives its fraction, so 3 of 4
    // is 0.75.
    return IsFull() ? 1 : static_cast<float>(GetCount()) / static_cast<float>(_part->GetAmount());
}

void SteamEngineCollectorSlot::Construct(Container&) {
    _baseItem = GetComponent<BaseItem>();
    // `Highlight` chooses the background here, so the item's own updates must not replace it.
    _baseItem->BlockBgAutoUpdate(true);
}

void SteamEngineCollectorSlot::OnCreate() {
    GetComponent<DropHandlerBeh>()->ItemDropped.Add({this, &SteamEngineCollectorSlot::OnItemDropped});
    GetComponent<MyButton>()->onClick.Add({this, &SteamEngineCollectorSlot::OnClick});
}

void SteamEngineCollectorSlot::OnEnable() {
    GlobalEvents::Ui().ItemSelected.Add({this, &SteamEngineCollectorSlot::OnItemSelected});
}

void SteamEngineCollectorSlot::OnDisable() {
    // Pairs with `OnEnable`: the event is global, and without this a disabled slot would go on
    // being called.
    GlobalEvents::Ui().ItemSelected.Remove({this, &SteamEngineCollectorSlot::OnItemSelected});
}

int SteamEngineCollectorSlot::GetCount() const {
    // A missing storage slot and a negative count both read as 0.
    return _itemSlot ? std::max(0, _itemSlot->GetItemInSlot().GetCount()) : 0;
}

void SteamEngineCollectorSlot::OnClick() {
    // The event carries a pointer into `_part`, which the next `Init` replaces, so a listener
    // should not keep it. `value()` throws if no part has been set.
    GlobalEvents::Ui().ItemSelected.Invoke(this,
                                           {.image = _baseItem->GetImage(), .itemInfo = &_part.value()});
}

/// An empty storage slot would take any part, so the part is checked here.
void SteamEngineCollectorSlot::OnItemDropped(const Component&, const IItem& item) {
    const auto from = item.GetItemSlotData();
    // The order matters: the move comes last, so nothing is moved unless both slots exist and the
    // item matches. The text is refreshed only when the owner reports success.
    if (from && _itemSlot && item.GetModel() == _part->GetModel() &&
        _owner->MoveItemToCollector(*from, *_itemSlot)) {
        Refresh();
    }
}

void SteamEngineCollectorSlot::OnItemSelected(const Value& /*sender*/, const ItemSelectedArgs& args) {
    // A selection that carries no storage slot leaves the highlight as it is; one with a different
    // item takes it away.
    if (const auto* selected = args.data.As<records::ItemSlot>(); selected && _part) {
        Highlight(selected->GetItemInSlot().GetItem() == _part->GetModel());
    }
}

} // namespace tide
