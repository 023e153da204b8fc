#pragma once

#include "game/data/records/RecordList.h"

namespace tide::records {

/// One stack. It is empty without an item or with a count of 0.
class ItemInSlot final : public Record<ItemInSlot> {
public:
    /// For an item with durability: what is left of it.
    [[nodiscard]] int GetCount() const { return _count; }
    void SetCount(int count) { Change(_count, count); }

    [[nodiscard]] const models::ItemModel* GetItem() const { return _item.Get(); }
    void SetItem(const models::ItemModel* item) { ChangeModel(_item, item); }

    void ListFields(FieldVisitor& field) override;

private:
    int _count = 0;
    ModelReference<models::ItemModel> _item;
};

/// A place for one stack of the items that its type accepts.
class ItemSlot final : public Record<ItemSlot> {
public:
    [[nodiscard]] SlotType GetType() const { return _type; }
    void SetType(SlotType type) { Change(_type, type); }

    [[nodiscard]] ItemInSlot& GetItemInSlot() const { return *_itemInSlot; }
    void SetItemInSlot(std::shared_ptr<ItemInSlot> itemInSlot) {
        ChangeChild(_itemInSlot, std::move(itemInSlot));
    }

    void ListFields(FieldVisitor& field) override;

private:
    SlotType _type{};
    Child<ItemInSlot> _itemInSlot;
};

/// Slots in a fixed order: pockets, a bag, a storage, a chest or the mail box.
class Inventory final : public Record<Inventory> {
public:
    [[nodiscard]] RecordList<ItemSlot>& GetItemSlots() const { return *_itemSlots; }

    void ListFields(FieldVisitor& field) override;

private:
    Child<RecordList<ItemSlot>> _itemSlots;
};

} // namespace tide::records
