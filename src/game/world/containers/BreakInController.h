#pragma once

#include "engine/base/Callback.h"

#include <string>

namespace tide {

class InventoryController;

/// Times a break-in that uses up an item.
class BreakInController final : public Object {
public:
    explicit BreakInController(InventoryController& inventory) : _inventoryController(inventory) {}

    /// Calls back after that many seconds if the hero held the item, when the id names one, all along.
    void BreakIn(const std::string& requiredUnlockItem, float unlockDuration, const Callback<>& doneCb);

private:
    InventoryController& _inventoryController;
};

} // namespace tide
