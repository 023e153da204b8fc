#pragma once

#include "engine/assets/Assets.h"
#include "game/data/models/ModelsFwd.h"

#include <string>

namespace tide {
class Sprite;
}

namespace tide::assets {

/// Lets a scene or a template name a design model. The model is looked up on every call, and is null while
/// the registry is empty or when the id names nothing of the right class.
class BexelConfig : public Asset {
public:
    std::string bexelId;

    [[nodiscard]] const std::string& GetId() const { return bexelId; }
    void SetBexelId(std::string newBexelId) { bexelId = std::move(newBexelId); }
};

/// Names an item.
class BexelItemConfig : public BexelConfig {
public:
    [[nodiscard]] const models::ItemModel* GetItemModel() const;
};

/// Names an extra craft point, and the picture behind it.
class BexelCraftPointConfig : public BexelConfig {
public:
    Ref<Sprite> bgSprite;

    [[nodiscard]] const models::CraftSlotToAdd* GetModel() const;
    [[nodiscard]] Sprite* GetBgSprite() const { return bgSprite.Get(); }
};

/// Names the contents of a chest.
class ChestWithItemConfig : public BexelConfig {
public:
    [[nodiscard]] const models::ChestWithItems* GetChestModel() const;
};

/// Names an enemy.
class EnemyConfig : public BexelConfig {
public:
    [[nodiscard]] const models::EnemyConfig* GetEnemyConfig() const;
};

/// Names an island.
class IslandConfig : public BexelConfig {
public:
    [[nodiscard]] const models::IslandModel* GetIsland() const;
};

/// Names a sea.
class LocationConfig : public BexelConfig {
public:
    [[nodiscard]] const models::LocationConfig* GetLocation() const;
};

/// Names a loot table, with how often its source yields and how many hits each yield takes.
class ResourcesLootConfig : public BexelConfig {
public:
    int collectionCount = 1;
    int hitsPerLoot = 1;

    [[nodiscard]] const models::ItemsLoot* GetLoot() const;
    [[nodiscard]] int GetCollectionCount() const { return collectionCount; }
    [[nodiscard]] int GetHitsPerLoot() const { return hitsPerLoot; }
};

/// Names a vending machine.
class VendingConfig : public BexelConfig {
public:
    [[nodiscard]] const models::VendingMachine* GetVendingMachine() const;
};

} // namespace tide::assets
