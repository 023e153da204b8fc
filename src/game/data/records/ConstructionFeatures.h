/*
 * Keeps the saved state of raft constructions that do something: workstations, rain catchers,
 * storages and harpoons. Each such record derives from a common base that carries the
 * construction's id, and holds its contents as child records; the slot and upgrade records carry
 * no construction id. Getters of children return references to the live records, so a change made
 * through them alters the construction's own contents. The children must exist, by reading or
 * Instantiate(), before such a getter is called.
 */
#pragma once

#include "game/data/records/Inventory.h"

namespace tide::records {

/// Base of the records that belong to one construction of the raft.
class ConstructionFeature : public SavedRecord {
public:
    [[nodiscard]] std::uint32_t GetConstructionId() const { return _constructionId; }
    void SetConstructionId(std::uint32_t constructionId) { Change(_constructionId, constructionId); }

    // Overrides in the derived records call this one first, so that the id is listed along with
    // their own fields.
    void ListFields(FieldVisitor& field) override;

private:
    std::uint32_t _constructionId = 0;
};

/// The products that a workstation is making, or those it has finished.
class WorkstationSlot final : public Record<WorkstationSlot> {
public:
    [[nodiscard]] ServerSeconds GetCompleteTime() const { return _completeTime; }
    void SetCompleteTime(ServerSeconds completeTime) { Change(_completeTime, completeTime); }

    // Throws std::logic_error while there is no child yet. Const covers only the pointer: the
    // returned slot can be changed even through a const WorkstationSlot.
    [[nodiscard]] ItemSlot& GetItemSlot() const { return *_itemSlot; }
    // Null does not leave a gap: an empty slot takes its place.
    void SetItemSlot(std::shared_ptr<ItemSlot> itemSlot) { ChangeChild(_itemSlot, std::move(itemSlot)); }

    // Null when no recipe is set or the saved id names no model; the id itself is kept.
    [[nodiscard]] const models::RecipeModel* GetRecipe() const { return _recipe.Get(); }
    void SetRecipe(const models::RecipeModel* recipe) { ChangeModel(_recipe, recipe); }

    void ListFields(FieldVisitor& field) override;

private:
    ServerSeconds _completeTime = 0;
    Child<ItemSlot> _itemSlot;
    ModelReference<models::RecipeModel> _recipe;
};

/// A crafting slot and a completed slot.
class Workstation final : public Record<Workstation, ConstructionFeature> {
public:
    [[nodiscard]] RecordList<WorkstationSlot>& GetSlots() const { return *_slots; }
    // Replaces the whole list; single slots are changed through GetSlots().
    void SetSlots(std::shared_ptr<RecordList<WorkstationSlot>> slots) {
        ChangeChild(_slots, std::move(slots));
    }

    /// The crafts in use here.
    [[nodiscard]] int GetCraftPoints() const { return _craftPoints; }
    void SetCraftPoints(int craftPoints) { Change(_craftPoints, craftPoints); }

    void ListFields(FieldVisitor& field) override;

private:
    Child<RecordList<WorkstationSlot>> _slots;
    int _craftPoints = 0;
};

/// A bottle left out in the rain.
class RainCatcherSlot final : public Record<RainCatcherSlot> {
public:
    [[nodiscard]] ServerSeconds GetUpdateTime() const { return _updateTime; }
    void SetUpdateTime(ServerSeconds updateTime) { Change(_updateTime, updateTime); }

    /// The part of the next unit of water collected so far.
    [[nodiscard]] float GetAccumulatedAmount() const { return _accumulatedAmount; }
    void SetAccumulatedAmount(float accumulatedAmount) { Change(_accumulatedAmount, accumulatedAmount); }

    [[nodiscard]] ItemSlot& GetItemSlot() const { return *_itemSlot; }
    void SetItemSlot(std::shared_ptr<ItemSlot> itemSlot) { ChangeChild(_itemSlot, std::move(itemSlot)); }

    void ListFields(FieldVisitor& field) override;

private:
    ServerSeconds _updateTime = 0;
    // A stack's count is an int, so a fraction of a unit cannot be kept in the item slot and has
    // its own field.
    float _accumulatedAmount = 0;
    Child<ItemSlot> _itemSlot;
};

/// The bottles of one rain catcher.
class RainCatcher final : public Record<RainCatcher, ConstructionFeature> {
public:
    [[nodiscard]] RecordList<RainCatcherSlot>& GetSlots() const { return *_slots; }
    void SetSlots(std::shared_ptr<RecordList<RainCatcherSlot>> slots) {
        ChangeChild(_slots, std::move(slots));
    }

    void ListFields(FieldVisitor& field) override;

private:
    Child<RecordList<RainCatcherSlot>> _slots;
};

/// What one storage construction holds.
class ExternalStorage final : public Record<ExternalStorage, ConstructionFeature> {
public:
    [[nodiscard]] Inventory& GetInventory() const { return *_inventory; }
    void SetInventory(std::shared_ptr<Inventory> inventory) { ChangeChild(_inventory, std::move(inventory)); }

    void ListFields(FieldVisitor& field) override;

private:
    Child<Inventory> _inventory;
};

/// One bought harpoon upgrade.
class UpgradeInfo final : public Record<UpgradeInfo> {
public:
    // Looked up by id when first needed and remembered once found, so later calls skip the search.
    [[nodiscard]] const models::HarpoonUpgrade* GetUpgrade() const { return _upgrade.Get(); }
    void SetUpgrade(const models::HarpoonUpgrade* upgrade) { ChangeModel(_upgrade, upgrade); }

    void ListFields(FieldVisitor& field) override;

private:
    ModelReference<models::HarpoonUpgrade> _upgrade;
};

/// The upgrades of one harpoon.
class ConstructionHarpoon final : public Record<ConstructionHarpoon, ConstructionFeature> {
public:
    // The list has no setter, so upgrades are changed through this reference.
    [[nodiscard]] RecordList<UpgradeInfo>& GetUpgrades() const { return *_upgrades; }

    void ListFields(FieldVisitor& field) override;

private:
    Child<RecordList<UpgradeInfo>> _upgrades;
};

} // namespace tide::records
