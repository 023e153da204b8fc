/*
 * Stores deliveries in the profile's mail box and passes them to the inventory when taken. An
 * entry leaves when it has been taken whole or is found empty. Additions and removals announce the
 * new count, and a listener may read the mail in response, so the list can change in the middle of
 * a call.
 */
#include "game/services/mail/MailBoxController.h"

#include "game/core/ErrorsHandler.h"
#include "game/core/events/MailEvents.h"
#include "game/data/GameProfile.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/raft/inventory/InventoryController.h"

namespace tide {

// The mail box and the inventory are held by reference and must outlive this object.
MailBoxController::MailBoxController(GameProfile& profile, InventoryController& inventoryController)
    : _mailBox(profile.GetMailBox()), _inventoryController(inventoryController) {}

records::RecordList<records::ItemSlot>& MailBoxController::GetAllMail() {
    ValidateMail();
    return _mailBox.GetItemSlots();
}

void MailBoxController::ValidateMail() {
    // Walks a copy, since removals and the listeners they notify change the list itself.
    const auto entries = _mailBox.GetItemSlots().ToVector();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (!ItemSlotExtension::AnyItem(**entry)) {
            RemoveEntry(*entry);
        }
    }
}

int MailBoxController::GetItemsCount() const {
    // Includes emptied entries that have not been dropped yet.
    return _mailBox.GetItemSlots().GetCount();
}

void MailBoxController::AddItem(const models::ItemModel* item, int count) {
    auto entry = ItemSlotExtension::Create(SlotType::None);
    ItemInSlotExtension::PutNewItemInSlot(entry->GetItemInSlot(), item, count);
    _mailBox.GetItemSlots().Add(std::move(entry));
    InvokeMailItemsCountChanged();
}

InventoryError MailBoxController::TakeItem(records::ItemSlot& slot) {
    if (!InventoryExtension::Contains(_mailBox, slot)) {
        return InventoryError::NoItem;
    }
    // Holds the entry, so it survives if a listener removes it from the list during the pick-up.
    const auto entry = slot.Share();
    const InventoryError result = _inventoryController.PickUpItem(entry->GetItemInSlot());
    if (result == InventoryError::None) {
        RemoveEntry(entry);
    }
    ErrorsHandler::LogError(this, result);
    return result;
}

/// A listener that lists the mail may have dropped the emptied entry already.
void MailBoxController::RemoveEntry(const std::shared_ptr<records::ItemSlot>& entry) {
    if (_mailBox.GetItemSlots().Remove(entry)) {
        InvokeMailItemsCountChanged();
    }
}

void MailBoxController::InvokeMailItemsCountChanged() const {
    GlobalEvents::Mail().ItemsCountChanged.Invoke(GetItemsCount());
}

} // namespace tide
