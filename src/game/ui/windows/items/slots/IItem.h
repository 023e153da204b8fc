#pragma once

#include "engine/base/Event.h"
#include "game/data/records/RecordsFwd.h"
#include "game/ui/windows/items/ItemInfo.h"

#include <memory>
#include <optional>

namespace tide {

class Component;

/// A view of a slot's item, which can be dragged to another slot. It describes the stack in that slot.
class IItem : public IItemInfo {
public:
    /// Null while the view shows no slot.
    [[nodiscard]] virtual std::shared_ptr<records::ItemSlot> GetItemSlotData() const = 0;
    virtual void Refresh() = 0;
    virtual void OnLongTap() = 0;
    [[nodiscard]] virtual bool IsEquipped() const = 0;

    /// A locked item may be dropped on empty slots only.
    [[nodiscard]] bool IsLockedForExchange() const { return _isLockedForExchange; }
    void SetLockedForExchange(bool isLocked) { _isLockedForExchange = isLocked; }

    [[nodiscard]] bool IsEmpty() const;
    [[nodiscard]] const models::ItemModel* GetModel() const override;
    [[nodiscard]] int GetAmount() const override;

protected:
    /// The share of the item's durability that is left; none for an empty slot or an item that does not wear.
    [[nodiscard]] std::optional<float> GetDurability() const;

private:
    bool _isLockedForExchange = false;
};

/// A slot, as the item view inside it sees it.
class ISlot {
public:
    virtual ~ISlot() = default;

    /// The view has been given its slot.
    Event<> SlotSpawned;

    [[nodiscard]] virtual bool IsEmpty() const = 0;
    [[nodiscard]] virtual const std::shared_ptr<records::ItemSlot>& GetData() const = 0;
    virtual void OnDrop(Component& sender, IItem& otherItem) = 0;
};

} // namespace tide
