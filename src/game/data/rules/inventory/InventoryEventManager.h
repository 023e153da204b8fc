#pragma once

#include "engine/base/Event.h"
#include "game/data/records/RecordsFwd.h"

#include <memory>

namespace tide {

/// Tells of every change that the inventory rules make to a slot's content, in any inventory.
class InventoryEventManager {
public:
    static Event<std::shared_ptr<records::ItemInSlot>>& OnItemInSlotWasUpdated();
    static void ItemInSlotWasUpdated(records::ItemInSlot& content);
};

} // namespace tide
