/*
 * Scene objects that hold an inventory, and the chest built on them. InventoryObject listens to
 * its inventory, and on each change updates its status and saves the contents as the object's
 * meta. A chest gets its inventory at Load, from that meta or else from freshly generated loot.
 * Its state changes go through SetState, which with autoOpen leads on to Interact, and from there
 * either to collecting everything or, after a short delay, to the chest window.
 */
#include "game/world/containers/ChestSceneObject.h"

#include "engine/inject/Container.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/TimedRoutines.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/IslandEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/data/GameProfile.h"
#include "game/data/models/ConfigAssets.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/records/RecordJson.h"
#include "game/data/records/Statistics.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "game/data/rules/world/LootExtensions.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "game/world/objects/BreakInConfig.h"

namespace tide {

namespace {

constexpr float WINDOW_DELAY_SECONDS = 0.3f;

} // namespace

// The old inventory has to be unsubscribed first; otherwise its later changes would still set off
// Save, which writes whichever inventory is current. Null is allowed and leaves the object without
// one.
void InventoryObject::SetInventory(std::shared_ptr<records::Inventory> inventory) {
    const Callback<> onChanged{this, &InventoryObject::OnInventoryChanged};
    if (_inventory) {
        _inventory->UnsubscribeFromChanges(onChanged);
    }
    _inventory = std::move(inventory);
    if (_inventory) {
        _inventory->SubscribeForChanges(onChanged);
    }
}

bool InventoryObject::HasItems() const {
    return _inventory && !InventoryExtension::IsEmpty(*_inventory);
}

bool InventoryObject::AutoCollectAllItems() {
    if (!_inventory) {
        return false;
    }
    GlobalEvents::Islands().StorageInteractionProcess.Invoke(this, true);
    // Walks a copy of the list, so that changes to the inventory during the pick-ups cannot upset
    // the loop.
    for (const auto& slot : _inventory->GetItemSlots().ToVector()) {
        if (ItemSlotExtension::AnyItem(*slot)) {
            _inventoryController->PickUpItem(slot->GetItemInSlot());
        }
    }
    GlobalEvents::Islands().StorageInteractionProcess.Invoke(this, false);

    // Whatever is left did not fit. The object is not marked as collected, so the rest can be
    // taken later.
    if (HasItems()) {
        ErrorsHandler::LogError(this, InventoryError::InventoryIsFull);
        return false;
    }
    SetState(SceneObjectState::Collected, true);
    return true;
}

void InventoryObject::Save() {
    if (_inventory) {
        SetMeta(records::ToJson(*_inventory));
    }
}

bool InventoryObject::IsInImportantState() const {
    const auto isImportant = [](const records::ItemSlot& slot) {
        return ItemSlotExtension::AnyItem(slot) &&
               ItemSlotExtension::HasItemSpecialType(slot, ItemSpecialType::ImportantItem);
    };
    return (_inventory && _inventory->GetItemSlots().Any(isImportant)) ||
           SceneObjectBeh::IsInImportantState();
}

void InventoryObject::OnInventoryChanged() {
    UpdateStatus();
    Save();
}

void ChestSceneObject::Construct(Container& container) {
    InventoryObject::Construct(container);
    _profile = container.Resolve<GameProfile>();
}

void ChestSceneObject::Load() {
    std::shared_ptr<records::Inventory> saved;
    ReadMeta([&saved](const std::string& meta) { saved = records::FromJson<records::Inventory>(meta); });
    // The test is for a missing inventory, not an empty one: a chest that was saved empty stays
    // empty instead of being filled again.
    SetInventory(saved ? saved : GenerateLoot());
    InventoryObject::Load();
    KeepOnceOpened();
}

// Without a loot config the result is an empty inventory, not null.
std::shared_ptr<records::Inventory> ChestSceneObject::GenerateLoot() const {
    const auto inventory = InventoryExtension::Create();
    if (const models::ItemsLoot* loot = lootConfig ? lootConfig->GetLoot() : nullptr) {
        for (const auto& stack : ItemsLootExtension::GenerateLoot(*loot)) {
            if (CanAddItem(stack->GetItem())) {
                AddGrowing(*inventory, stack->GetItem(), stack->GetCount());
            }
        }
    }
    return inventory;
}

// Refuses one-time loot whose id is already among the player's milestones.
bool ChestSceneObject::CanAddItem(const models::ItemModel* item) const {
    return item && !(ItemModelExtension::HasItemSpecialType(item, ItemSpecialType::OneTimeLoot) &&
                     _profile->GetPlayerStatistics().GetMilestones().Contains(item->bexelId));
}

// Relies on AddItem lowering count by what it placed. With no free slot and stacks of 10, a count
// of 25 adds three slots and falls to 15, 5 and 0. At MAX_SIZE slots the loop ends and the
// remainder is dropped.
void ChestSceneObject::AddGrowing(records::Inventory& inventory, const models::ItemModel* item, int count) {
    auto& slots = inventory.GetItemSlots();
    InventoryExtension::AddItem(inventory, item, count);
    while (count > 0 && slots.GetCount() < MAX_SIZE) {
        slots.Add(ItemSlotExtension::Create(SlotType::None));
        InventoryExtension::AddItem(inventory, item, count);
    }
}

// A state set while the scene is being built does not open the chest; only a change during play
// does.
void ChestSceneObject::SetState(SceneObjectState newState, bool animated, bool isStartSceneSetting) {
    if (ChangeState(newState, animated, isStartSceneSetting) && autoOpen && !isStartSceneSetting) {
        Interact();
    }
}

bool ChestSceneObject::ChangeState(SceneObjectState newState, bool animated, bool isStartSceneSetting) {
    // This also ends a recursion. With autoOpen and autoCollect, Opened leads to Interact, which
    // collects all and sets Collected; that calls Interact once more, and the now empty chest sets
    // Collected again. The false returned here stops it, while listeners are still told.
    if (newState == SceneObjectState::Collected && GetState() == newState) {
        InvokeOnStateChanged(animated);
        UpdateStatus();
        return false;
    }
    InventoryObject::SetState(newState, animated, isStartSceneSetting);
    KeepOnceOpened();
    return true;
}

// Untouched loot of a closed chest is not saved and is generated anew at the next load. Once the
// chest is open its contents must be kept, or a reload would change them. Meta that is already
// there is left alone.
void ChestSceneObject::KeepOnceOpened() {
    const bool isOpen = GetState() == SceneObjectState::Opened || GetState() == SceneObjectState::Collected;
    if (isOpen && GetMeta().empty()) {
        Save();
    }
}

InventoryError ChestSceneObject::CanInteract() const {
    const bool isOpen = GetState() == SceneObjectState::Opened || GetState() == SceneObjectState::Collected;
    return isOpen ? InventoryError::None : InventoryError::Locked;
}

InventoryError ChestSceneObject::Interact() {
    if (CanInteract() != InventoryError::None) {
        return InventoryError::Locked;
    }
    if (autoCollect) {
        // The result is not needed: a full inventory has already been reported inside the call.
        AutoCollectAllItems();
    } else {
        TimedRoutines::Wait(WINDOW_DELAY_SECONDS, {this, &ChestSceneObject::OpenWindow});
    }
    return InventoryObject::Interact();
}

void ChestSceneObject::OpenWindow() {
    GlobalEvents::Ui().OpenWindow.Invoke(WindowType::Chest, this);
}

// A chest in the Normal state counts as active whatever it holds. In other states it must not be
// open and empty, its state must not be None, and its collider, if it has one, must be enabled.
bool ChestSceneObject::IsActive() const {
    if (GetState() == SceneObjectState::Normal) {
        return true;
    }
    const bool isEmptied = _inventory && !HasItems() && CanInteract() == InventoryError::None;
    return !isEmptied && GetState() != SceneObjectState::None && (!_collider || _collider->IsEnabled());
}

void ChestSceneObject::StandInFor(const ChestSceneObject& original) {
    systemName = original.systemName;
    objectName = original.objectName;
    expScale = original.expScale;
    breakInConfig = original.breakInConfig;
    autoOpen = original.autoOpen;
    autoCollect = original.autoCollect;
    canDoubleForAd = original.canDoubleForAd;
    Init(original.GetRecord());
    lootConfig = original.lootConfig;
    SetInventory(original.GetInventory());
    UpdateStatus();
}

bool ChestSceneObject::OpenChest() {
    // Read before the state changes, because with autoOpen and autoCollect the call below may
    // already empty the chest. The result tells what was found, not what is left.
    const bool hasItems = HasItems();
    SetState(hasItems ? SceneObjectState::Opened : SceneObjectState::Collected, true);
    return hasItems;
}

void ChestSceneObject::HandleSearch() {
    if (!OpenChest()) {
        GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Speech/EMPTY_LOOT");
    }
}

bool ChestSceneObject::CanDoubleForAd() const {
    return canDoubleForAd && GetState() != SceneObjectState::Collected && HasItems();
}

void ChestSceneObject::CollectItemsWithAd(const Callback<>& callback) {
    // The counts are doubled before the callback runs, so it finds the larger stacks.
    const auto reward = [this, callback] {
        DoubleInventory();
        callback();
    };
    RewardedAdsManager::ShowRewardedAd({this, reward}, RewardedAdPlacement::DoubleLoot);
}

// Needs an inventory, which CanDoubleForAd makes sure of through HasItems. The state changes only
// after the loop, so an interaction set off by autoOpen meets doubled stacks: 3 has become 6.
void ChestSceneObject::DoubleInventory() {
    for (const auto& slot : _inventory->GetItemSlots()) {
        records::ItemInSlot& stack = slot->GetItemInSlot();
        stack.SetCount(TruncateToInt(2.0 * stack.GetCount()));
    }
    SetState(SceneObjectState::Collected, true);
}

const BreakInConfig& ChestSceneObject::GetBreakInConfig() const {
    return BreakInConfig::OrDefault(breakInConfig);
}

std::string ChestSceneObject::GetLootConfigId() const {
    return lootConfig ? lootConfig->GetId() : "";
}

// Affects only loot generated from now on; an inventory the chest already holds stays as it is.
void ChestSceneObject::OverrideLoot(assets::ResourcesLootConfig* newLoot) {
    lootConfig = newLoot;
}

} // namespace tide
