#pragma once

#include "game/core/InventoryError.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/Inventory.h"

namespace tide {

class GameProfile;
class InventoryController;

/// Keeps the goods that the player was given but had no room for, one entry for each delivery.
class MailBoxController : public Object {
public:
    MailBoxController(GameProfile& profile, InventoryController& inventoryController);

    /// Drops the empty entries first.
    records::RecordList<records::ItemSlot>& GetAllMail();
    void ValidateMail();
    [[nodiscard]] int GetItemsCount() const;
    /// Nothing is merged, and the count may be more than a stack.
    void AddItem(const models::ItemModel* item, int count);
    /// What does not fit stays in the entry, and a warning is shown.
    InventoryError TakeItem(records::ItemSlot& slot);
    void InvokeMailItemsCountChanged() const;

private:
    void RemoveEntry(const std::shared_ptr<records::ItemSlot>& entry);

    records::Inventory& _mailBox;
    InventoryController& _inventoryController;
};

} // namespace tide
