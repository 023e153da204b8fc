#pragma once

#include "game/data/records/Inventory.h"

namespace tide::records {

/// The hero's health, water, food and other statuses.
class HeroStatus final : public Record<HeroStatus> {
public:
    /// Indexed by `HeroStatType`.
    [[nodiscard]] RecordList<int>& GetStatuses() const { return *_statuses; }

    void ListFields(FieldVisitor& field) override;

private:
    Child<RecordList<int>> _statuses;
};

/// What the hero dropped at the last death.
class DeathBag final : public Record<DeathBag> {
public:
    /// Null for a death on the raft.
    [[nodiscard]] const models::IslandModel* GetIsland() const { return _island.Get(); }
    void SetIsland(const models::IslandModel* island) { ChangeModel(_island, island); }

    [[nodiscard]] Inventory& GetInventory() const { return *_inventory; }
    void SetInventory(std::shared_ptr<Inventory> inventory) { ChangeChild(_inventory, std::move(inventory)); }

    /// How many of the last stacks the hero wore when he died.
    [[nodiscard]] int GetWornCount() const { return _wornCount; }
    void SetWornCount(int wornCount) { Change(_wornCount, wornCount); }

    /// Where each stack of the bag lay on the hero, one for each of its slots, as the inventory service
    /// numbers the hero's places; empty once the bag has been taken back.
    [[nodiscard]] RecordList<int>& GetPlaces() const { return *_places; }
    /// Pairs of places, from and to, of what the hero kept but found another place for, as when the bag
    /// it lay in went into this one.
    [[nodiscard]] RecordList<int>& GetMovedAside() const { return *_movedAside; }

    void ListFields(FieldVisitor& field) override;

private:
    ModelReference<models::IslandModel> _island;
    Child<Inventory> _inventory;
    int _wornCount = 0;
    Child<RecordList<int>> _places;
    Child<RecordList<int>> _movedAside;
};

/// The hero's statuses and belongings.
class Hero final : public Record<Hero> {
public:
    [[nodiscard]] HeroStatus& GetStatus() const { return *_status; }
    void SetStatus(std::shared_ptr<HeroStatus> status) { ChangeChild(_status, std::move(status)); }

    [[nodiscard]] ServerSeconds GetLastResourcesRestore() const { return _lastResourcesRestore; }
    void SetLastResourcesRestore(ServerSeconds lastResourcesRestore) {
        Change(_lastResourcesRestore, lastResourcesRestore);
    }

    /// The gold slot and the energy slot.
    [[nodiscard]] Inventory& GetResources() const { return *_resources; }
    void SetResources(std::shared_ptr<Inventory> resources) { ChangeChild(_resources, std::move(resources)); }

    [[nodiscard]] Inventory& GetInventory() const { return *_inventory; }
    void SetInventory(std::shared_ptr<Inventory> inventory) { ChangeChild(_inventory, std::move(inventory)); }

    /// The extra slots of the equipped bag.
    [[nodiscard]] Inventory& GetBag() const { return *_bag; }
    void SetBag(std::shared_ptr<Inventory> bag) { ChangeChild(_bag, std::move(bag)); }

    [[nodiscard]] DeathBag& GetDeathBag() const { return *_deathBag; }
    void SetDeathBag(std::shared_ptr<DeathBag> deathBag) { ChangeChild(_deathBag, std::move(deathBag)); }

    [[nodiscard]] Inventory& GetEquippedItems() const { return *_equippedItems; }
    void SetEquippedItems(std::shared_ptr<Inventory> equippedItems) {
        ChangeChild(_equippedItems, std::move(equippedItems));
    }

    void ListFields(FieldVisitor& field) override;

private:
    Child<HeroStatus> _status;
    ServerSeconds _lastResourcesRestore = 0;
    Child<Inventory> _resources;
    Child<Inventory> _inventory;
    Child<Inventory> _bag;
    Child<DeathBag> _deathBag;
    Child<Inventory> _equippedItems;
};

/// The player's level, and the experience earned within it.
class PlayerInfo final : public Record<PlayerInfo> {
public:
    [[nodiscard]] int GetLevel() const { return _level; }
    void SetLevel(int level) { Change(_level, level); }

    [[nodiscard]] int GetExperience() const { return _experience; }
    void SetExperience(int experience) { Change(_experience, experience); }

    void ListFields(FieldVisitor& field) override;

private:
    int _level = 0;
    int _experience = 0;
};

} // namespace tide::records
