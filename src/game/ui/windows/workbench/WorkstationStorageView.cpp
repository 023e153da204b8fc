/*
 * Lets the player page through the places where a workstation's finished items can go. Show lists
 * the destinations anew and opens on the first, the hero's own; the arrow buttons then step the
 * index. ShowStorage draws the chosen slots and hands the same inventories to the completed slot,
 * so the place on screen and the place that claims go to stay the same.
 */
#include "game/ui/windows/workbench/WorkstationStorageView.h"

#include "engine/assets/Sprite.h"
#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/data/records/ConstructionFeatures.h"
#include "game/raft/GameRaft.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/windows/containers/StorageView.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/workbench/WorkstationCraftedItemSlot.h"

namespace tide {

// Joins the slots of the inventories in order. The list is new, but the slots in it are shared
// with the inventories.
std::vector<std::shared_ptr<records::ItemSlot>> StorageInfo::GetItemSlots() const {
    std::vector<std::shared_ptr<records::ItemSlot>> slots;
    for (const auto& inventory : inventories) {
        slots.insert(slots.end(), inventory->GetItemSlots().begin(), inventory->GetItemSlots().end());
    }
    return slots;
}

void WorkstationStorageView::Show(std::shared_ptr<records::Workstation> workstation) {
    GetNode().SetActive(true);
    completedSlot->Init(std::move(workstation));
    // Must run before ShowStorage, which takes the index modulo the number of entries. The hero's
    // entry is there even without any storage, so that number is at least 1.
    ListStorages();
    ShowStorage(0);
}

void WorkstationStorageView::Construct(Container& container) {
    _inventoryController = container.Resolve<InventoryController>();
    _gameRaft = container.Resolve<GameRaft>();
    _localizer = container.Resolve<ILocalizationManager>();
    leftButton->onClick.Add({this, [this] { ShowStorage(_currentStorageIdx - 1); }});
    rightButton->onClick.Add({this, [this] { ShowStorage(_currentStorageIdx + 1); }});
}

void WorkstationStorageView::ListStorages() {
    _storages = {StorageInfo{}};
    for (records::Inventory* inventory : _inventoryController->GetHeroPocketsAndBag()) {
        _storages.front().inventories.push_back(inventory->Share());
    }
    for (const auto& storage : _inventoryController->GetAllStorages()) {
        _storages.push_back({storage->GetConstructionId(), {storage->GetInventory().Share()}});
    }
}

void WorkstationStorageView::ShowStorage(int index) {
    const int count = static_cast<int>(_storages.size());
    // The count is added because % keeps the sign of a negative number in C++. With 3 entries,
    // stepping left from 0 gives (-1 + 3) % 3 = 2, and stepping right from 2 gives (3 + 3) % 3 =
    // 0.
    _currentStorageIdx = (index + count) % count;
    const StorageInfo& storage = _storages[_currentStorageIdx];
    storageView->Draw(storage.GetItemSlots());
    completedSlot->SetStorageToPutItems(storage.inventories);
    header->SetText(FormatText("{0} {1}/{2}", _localizer->GetText("STORAGE"), _currentStorageIdx + 1, count));
    ShowIcon(storage, *header);
    ShowIcon(storage, *currentStorageIcon);
}

void WorkstationStorageView::ShowIcon(const StorageInfo& storage, BaseItem& icon) const {
    // Only the hero's entry has no id. For a storage whose construction is not found, the icon
    // stays as it was.
    if (!storage.id) {
        icon.SetImage(playerInventorySprite.Get(), /*reset=*/true);
    } else if (const auto construction = _gameRaft->GetConstructionById(*storage.id)) {
        icon.SetImage(construction->GetModel()->iconName);
    }
}

} // namespace tide
