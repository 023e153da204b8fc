#pragma once

#include "game/data/models/world/VendingMachine.h"

#include <algorithm>

namespace tide {

/// Finds a trade's place in its machine, by which the machine saves what is sold.
class VendingMachineExtension {
public:
    /// -1 when the machine has no such slot.
    static int GetSlotIndex(const models::VendingMachine& machine, const models::VendingSlot* slot) {
        const auto& slots = machine.slots.Get();
        const auto found = std::ranges::find(slots, slot);
        return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
    }
};

} // namespace tide
