/*
 * Shows the mail box as a list of pooled entries, each of which takes its own delivery when
 * tapped. Show builds the list and starts following inventory updates, and Hide undoes both. The
 * updates touch only the note for an empty box; an entry leaves the list by disposing of itself
 * once its item is taken.
 */
#include "game/ui/windows/shop/MailBoxView.h"

#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "game/services/mail/MailBoxController.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

// An absent slot and a slot without an item are both drawn blank, which also clears what a reused
// entry showed before.
void MailEntry::Refresh() {
    const models::ItemModel* item = _data ? _data->GetItemInSlot().GetItem() : nullptr;
    if (!item) {
        headerText->SetText("");
        baseItem->SetEmpty();
        return;
    }
    const records::ItemInSlot& stack = _data->GetItemInSlot();
    headerText->SetText(item->name.GetValue());
    baseItem->SetImage(ItemInSlotExtension::GetIconName(stack));
    // The count of an item with a durability action is left out, as it is no number of pieces.
    baseItem->SetText(ItemModelExtension::HasDurabilityAction(item) ? "" : std::to_string(stack.GetCount()),
                      item->description.GetValue());
}

void MailEntry::Construct(Container& container) {
    _mailBoxController = container.Resolve<MailBoxController>();
}

void MailEntry::OnCreate() {
    button->onClick.Add({this, &MailEntry::OnClick});
}

// Any result but None keeps the entry and redraws it from the slot, in case the attempt changed
// its content, before the error is logged.
void MailEntry::OnClick() {
    const InventoryError result = _mailBoxController->TakeItem(*_data);
    if (result == InventoryError::None) {
        Dispose();
        return;
    }
    Refresh();
    ErrorsHandler::LogError(this, result);
}

void MailBoxView::Show() {
    TransformExtensions::Fill(
        *container, _controller->GetAllMail().ToVector(), [this](const auto& slot) -> auto& {
            return _mailEntryFactory->Create(slot);
        });
    _isActive = true;
    OnItemInSlotWasUpdated();
    // Show may be called again without Hide, and AddUnique then keeps the handler from being added
    // twice.
    GlobalEvents::Inventory().ItemInSlotUpdated.AddUnique({this, &MailBoxView::OnItemInSlotWasUpdated});
}

void MailBoxView::Hide() {
    Clear();
    _isActive = false;
    // The note lies outside the list, so clearing the container would leave it in view.
    mailEmptyText->SetActive(false);
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &MailBoxView::OnItemInSlotWasUpdated});
}

void MailBoxView::Clear() {
    TransformExtensions::RemoveChildren(*container);
}

void MailBoxView::Construct(Container& services) {
    _controller = services.Resolve<MailBoxController>();
    _mailEntryFactory = services.Resolve<MailEntry::Factory>();
}

void MailBoxView::OnItemInSlotWasUpdated() {
    mailEmptyText->SetActive(_controller->GetAllMail().GetCount() == 0);
}

} // namespace tide
