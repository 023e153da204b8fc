#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Disposable.h"
#include "engine/base/Object.h"
#include "engine/inject/Binding.h"
#include "game/core/InventoryError.h"
#include "game/core/messages/MessageToken.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"

#include <memory>
#include <vector>

namespace tide {

class InventoryController;
class UseController;
struct DiscardItemClicked;
struct FloatingLootGrabbed;

/// Connects the inventory service to a scene's messages and item views. Only one may be initialised at a
/// time, because each would pick the same loot up.
class InventoryManager : public Object, public IInitializable, public IDisposable {
public:
    InventoryManager(InventoryController& inventoryController, UseController& useController);

    void Initialize() override;
    void Dispose() override;

    /// A stack was dropped on a slot.
    InventoryError MoveItemToAnotherSlot(records::ItemSlot& from, records::ItemSlot& to);
    void UseItem(records::ItemInSlot& stack);
    /// Runs `use` on the slot's stack at once, or, where it would lose what the stack leaves behind for want
    /// of room, once the player confirms the warning that says so. Every button that uses an item asks so.
    void UseAfterWarning(const records::ItemSlot& slot, const Callback<>& use);
    [[nodiscard]] bool IsBagSlot(const records::ItemSlot& slot) const;

private:
    void OnLootReceived(const FloatingLootGrabbed& message);
    void OnDiscardItemClick(const DiscardItemClicked& message);
    void OnUseItemClicked(const std::shared_ptr<records::ItemSlot>& slot);
    void OnItemInSlotWasUpdated(const std::shared_ptr<records::ItemInSlot>& stack);
    void TryToUseItem(const records::ItemSlot& slot);
    [[nodiscard]] const models::ItemActionRecycling* FindLostProduct(const records::ItemSlot& slot) const;

    InventoryController& _inventoryController;
    UseController& _useController;
    std::vector<MessageToken> _tokens;
};

} // namespace tide
