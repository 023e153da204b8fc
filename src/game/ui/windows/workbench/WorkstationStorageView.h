#pragma once

#include "engine/scene/Component.h"
#include "game/data/records/RecordsFwd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tide {

class BaseItem;
class GameRaft;
class ILocalizationManager;
class InventoryController;
class MyButton;
class Sprite;
class StorageView;
class WorkstationCraftedItemSlot;

/// One place where finished items can be put.
struct StorageInfo {
    /// Of the storage construction; none for the hero's pockets and bag.
    std::optional<std::uint32_t> id;
    std::vector<std::shared_ptr<records::Inventory>> inventories;

    [[nodiscard]] std::vector<std::shared_ptr<records::ItemSlot>> GetItemSlots() const;
};

/// Leafs through the hero's inventory and the raft's storages, and claims finished items into the one shown.
class WorkstationStorageView final : public Component {
public:
    Link<BaseItem> header{this, "header"};
    Link<BaseItem> currentStorageIcon{this, "currentStorageIcon"};
    Link<MyButton> leftButton{this, "leftButton"};
    Link<MyButton> rightButton{this, "rightButton"};
    Link<Sprite> playerInventorySprite{this, "playerInventorySprite"};
    Link<StorageView> storageView{this, "storageView"};
    Link<WorkstationCraftedItemSlot> completedSlot{this, "completedSlot"};

    void Show(std::shared_ptr<records::Workstation> workstation);
    void Hide() { GetNode().SetActive(false); }

private:
    void Construct(Container& container) override;

    void ListStorages();
    /// Wraps round at both ends.
    void ShowStorage(int index);
    void ShowIcon(const StorageInfo& storage, BaseItem& icon) const;

    Ref<InventoryController> _inventoryController;
    Ref<GameRaft> _gameRaft;
    Ref<ILocalizationManager> _localizer;
    std::vector<StorageInfo> _storages;
    int _currentStorageIdx = 0;
};

} // namespace tide
