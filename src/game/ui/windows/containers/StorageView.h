#pragma once

#include "game/data/records/RecordsFwd.h"
#include "game/ui/windows/items/slots/ItemSlotBeh.h"

#include <vector>

namespace tide {

class ItemBeh;

/// The grid of a container's slots.
class StorageView final : public Component {
public:
    Link<SceneNode> container{this, "container"};

    [[nodiscard]] SceneNode& GetContainer() const { return *container; }

    /// The new slot views are unlocked.
    void Draw(const records::Inventory& inventory);
    void Draw(const std::vector<std::shared_ptr<records::ItemSlot>>& slots);
    void Clear();

    /// While locked, nothing can be dropped into the container.
    void LockDrugging(bool lockDrugging);
    /// While locked, its items can be dropped on empty slots only.
    void LockExchange(bool lockExchange);

private:
    void Construct(Container& services) override;

    Ref<ItemSlotBeh::Factory> _itemSlotFactory;
    /// Kept here because an item that is being dragged is not under its slot.
    std::vector<Ref<ItemBeh>> _items;
};

} // namespace tide
