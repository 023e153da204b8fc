/*
 * Keeps the use, information and discard buttons in step with the selected item and carries out
 * their clicks. Each selection event, each slot update and the end of each action lead to
 * ItemSelected, which stores the item and works out the state of all three buttons again.
 * Discarding takes two steps: AskToDiscard opens a question, and its confirm callback runs
 * Discard. Use and discard requests leave as an event or a message that carries the slot, so this
 * view never changes the inventory directly.
 */
#include "game/ui/windows/items/description/UseInfoDiscardButtonsView.h"

#include "engine/canvas/Text.h"
#include "engine/text/FormatText.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/PopupConfigArgs.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/ItemMessages.h"
#include "game/data/records/Inventory.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/raft/inventory/UseController.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/localization/LocalizationUI.h"
#include "game/ui/popups/PopupConfig.h"
#include "game/ui/windows/items/slots/IItem.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

namespace {

/// Null for no item, and for one that the hero has equipped.
std::shared_ptr<records::ItemSlot> GetCarriedSlot(const IItem* item) {
    // Equipped items are filtered out here, so the checks built on this function refuse them
    // without a test of their own.
    return item && !item->IsEquipped() ? item->GetItemSlotData() : nullptr;
}

bool CanDiscard(const IItem* item) {
    const auto slot = GetCarriedSlot(item);
    return slot && ItemSlotExtension::CanRemoveItem(*slot);
}

/// The information popup opens from a carried item's view alone: an equipment slot has none to give.
bool CanShowInfo(const IItem* item) {
    return GetCarriedSlot(item) && !item->IsEmpty();
}

/// The question names what goes: one item by its name, a stack by its name and count.
std::string AskAbout(const IItem& item) {
    // For an item that wears, the amount is its remaining durability and not a number of pieces,
    // so a count is named only for stackable items. A stack of 5 is asked about with its name and
    // 5; a single piece, or a tool with 80 left, by name alone.
    const int count = item.GetAmount();
    if (ItemModelExtension::CanMerge(item.GetModel()) && count > 1) {
        return FormatText(BackendLocalization::Get("UI/DELETE_ITEM_ALERT"), item.GetName(), count);
    }
    return FormatText(BackendLocalization::Get("UI/DELETE_ONE_ITEM_ALERT"), item.GetName());
}

/// A garment in the bag is put on by dragging it onto the hero's figure, not by this button.
bool IsWornByDragging(const IItem* item) {
    return GetCarriedSlot(item) && !item->IsEmpty() &&
           ItemModelExtension::HasWearableAction(item->GetModel());
}

} // namespace

void UseInfoDiscardButtonsView::ItemSelected(IItem* item) {
    _item = item;
    const auto slot = GetCarriedSlot(item);
    // The slot is tested first because a null item, which is how Clear locks the buttons, has no
    // stack to ask about.
    useButton->SetInteractable(slot && CanUseItem(slot->GetItemInSlot()));
    NameUse(IsWornByDragging(item) ? "INVENTORY_WEAR_BY_DRAGGING" : "INVENTORY_USE");
    discardButton->SetInteractable(CanDiscard(item));
    infoButton->SetInteractable(CanShowInfo(item));
}

void UseInfoDiscardButtonsView::NameUse(const std::string& key) {
    auto* label = useButton->GetNode().GetComponentInChildren<LocalizationText>();
    // Every slot update comes through here, so the text is looked up and set only when the key
    // really changes.
    if (label && label->localizationKey != key) {
        label->localizationKey = key;
        Ref(label->GetNode().GetComponent<Text>())->SetText(BackendLocalization::Get(key));
    }
}

bool UseInfoDiscardButtonsView::CanUseItem(const records::ItemInSlot& stack) {
    return UseController::CanUseItem(stack);
}

void UseInfoDiscardButtonsView::OnCreate() {
    useButton->onClick.Add({this, &UseInfoDiscardButtonsView::Use});
    infoButton->onClick.Add({this, &UseInfoDiscardButtonsView::ShowInfo});
    discardButton->onClick.Add({this, &UseInfoDiscardButtonsView::AskToDiscard});
    // Nothing is selected yet, so the buttons start locked.
    Clear();
}

void UseInfoDiscardButtonsView::OnEnable() {
    GlobalEvents::Ui().ItemSelected.Add({this, &UseInfoDiscardButtonsView::OnItemSelected});
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &UseInfoDiscardButtonsView::OnSlotUpdated});
}

void UseInfoDiscardButtonsView::OnDisable() {
    GlobalEvents::Ui().ItemSelected.Remove({this, &UseInfoDiscardButtonsView::OnItemSelected});
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &UseInfoDiscardButtonsView::OnSlotUpdated});
    // Drops the selection too, so a view that is enabled again starts locked until the next
    // selection event.
    Clear();
}

void UseInfoDiscardButtonsView::OnItemSelected(const Value& sender, const ItemSelectedArgs&) {
    ItemSelected(sender.As<IItem>());
}

void UseInfoDiscardButtonsView::Use() {
    if (const auto slot = GetCarriedSlot(_item.Get())) {
        GlobalEvents::Inventory().UseItem.Invoke(slot);
    }
    // Using may have emptied or changed the stack, so the buttons are worked out again even when
    // nothing was sent.
    ItemSelected(_item.Get());
}

void UseInfoDiscardButtonsView::ShowInfo() {
    if (CanShowInfo(_item.Get())) {
        _item->OnLongTap();
    }
}

// The slot may be given another item after the selection, so both steps test it again.

void UseInfoDiscardButtonsView::AskToDiscard() {
    if (!CanDiscard(_item.Get())) {
        // The item can no longer be discarded, so the buttons are brought up to date and no
        // question is asked.
        ItemSelected(_item.Get());
        return;
    }
    warningPopupConfig->SetDescription(AskAbout(*_item), true);
    // The callback keeps the item that the question names, since _item may point to another
    // selection by the time the player confirms.
    const Callback<> confirm{this, [this, item = _item] { Discard(item); }};
    GlobalEvents::Ui().OpenWindow.Invoke(WindowType::DefaultPopup,
                                         PopupConfigArgs{warningPopupConfig.Get(), confirm, _item});
}

void UseInfoDiscardButtonsView::Discard(const Ref<IItem>& item) {
    if (CanDiscard(item.Get())) {
        MessageHub::Publish<DiscardItemClicked>(this, item->GetItemSlotData());
    }
    ItemSelected(item.Get());
}

} // namespace tide
