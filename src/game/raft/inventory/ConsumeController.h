#pragma once

#include "engine/base/Object.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"

namespace tide {

class InventoryController;
class StatusController;

/// Eats, drinks and applies consumables.
class ConsumeController : public Object {
public:
    ConsumeController(StatusController& statusController, InventoryController& inventoryController);

    /// Uses up one. False, with a warning, when that would change nothing.
    bool ConsumeItem(records::ItemInSlot& stack);
    static bool CanConsumeItem(const records::ItemInSlot& stack);
    static const models::ItemActionConsume* GetAction(const records::ItemInSlot& stack);
    /// How many it would take before one more has no effect.
    [[nodiscard]] int GetMaxRequiredItemsToConsume(const models::ItemActionConsume& action) const;

    /// At once, or spread over the action's duration.
    bool ApplyItemAction(const models::ItemActionConsume& action, int count);
    bool ApplyStatuses(const models::ItemActionConsume& action, float fraction);
    void UseItem(records::ItemInSlot& stack, int count);
    /// Gives what a used item leaves behind. What does not fit is lost.
    void RecycleItem(const models::ItemModel* item);
    bool TryToEquip(records::ItemSlot& slot);

private:
    [[nodiscard]] int CountItemsNeeded(const models::StatusChange& change) const;
    bool ApplyStatus(const models::StatusChange& change, float fraction);

    StatusController& _statusController;
    InventoryController& _inventoryController;
};

} // namespace tide
