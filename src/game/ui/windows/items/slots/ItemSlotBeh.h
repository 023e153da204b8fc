#pragma once

#include "engine/inject/PooledFactory.h"
#include "engine/scene/Component.h"
#include "game/ui/windows/items/slots/IItem.h"

namespace tide {

class DropHandlerBeh;
class InventoryManager;

/// The view of one saved slot, which moves an item that is dropped on it into that slot.
class ItemSlotBeh final : public Component, public Poolable, public ISlot {
public:
    using Factory = PooledFactory<ItemSlotBeh, std::shared_ptr<records::ItemSlot>>;

    /// Also gives a slot to a view that belongs to no pool.
    void OnSpawned(std::shared_ptr<records::ItemSlot> slot);

    [[nodiscard]] bool IsEmpty() const override;
    [[nodiscard]] const std::shared_ptr<records::ItemSlot>& GetData() const override { return _data; }
    /// A refused drop is silent.
    void OnDrop(Component& sender, IItem& otherItem) override;

private:
    void Construct(Container& container) override;
    void OnDespawned() override;

    Ref<InventoryManager> _inventoryManager;
    Ref<DropHandlerBeh> _dropHandler;
    std::shared_ptr<records::ItemSlot> _data;
};

} // namespace tide
