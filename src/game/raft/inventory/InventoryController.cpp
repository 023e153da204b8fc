// The inventory service: its creation, look-ups and counts. The files beside this one hold the rest.

#include "game/raft/inventory/InventoryController.h"

#include "game/core/events/HeroEvents.h"
#include "game/core/messages/ItemMessages.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/rules/Arithmetic.h"
#include "game/data/rules/Currencies.h"
#include "game/data/rules/inventory/InventoryEventManager.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/data/rules/inventory/ModelFactories.h"
#include "game/data/rules/production/ProductionExtension.h"

#include <algorithm>

namespace tide {

using models::ItemModel;
using records::Inventory;
using records::ItemInSlot;
using records::ItemSlot;

namespace {

// Keys into the design data, which must hold models under the same ids.
constexpr std::string_view BOTTLE_ID = "446";
constexpr std::string_view COAL_ID = "428";
constexpr std::string_view HOOK_ID = "1692";
constexpr std::string_view FISHING_ROD_RECIPE_ID = "617";
constexpr float DEFAULT_HOOK_METRES = 7;

// Adds with saturation, so that huge counts stop at the limit instead of overflowing. No
// inventories give 0.
template <class Count> int SumOver(const InventoryController::Inventories& inventories, Count countIn) {
    int sum = 0;
    for (const Inventory* inventory : inventories) {
        sum = SaturatedSum(sum, countIn(*inventory));
    }
    return sum;
}

// The thing can be a slot, a stack or an item; its type picks the matching overload of Contains.
template <class Thing>
bool AnyContains(const InventoryController::Inventories& inventories, const Thing& thing) {
    return std::ranges::any_of(inventories, [&](const Inventory* inventory) {
        return InventoryExtension::Contains(*inventory, thing);
    });
}

std::shared_ptr<ItemSlot> FindSlotOfType(const Inventory& inventory, SlotType type) {
    return inventory.GetItemSlots().Find([type](const ItemSlot& slot) { return slot.GetType() == type; });
}

/// The design data has lost this bag, so that nothing tells how many slots it gives.
bool IsUnknownBag(const ItemInSlot& worn) {
    // An empty slot is not an unknown bag: with a count of 0 it passes on to ApplyNewBag like a
    // known one.
    return worn.GetCount() > 0 && !ItemModelExtension::HasBagAction(worn.GetItem());
}

bool IsStorage(const models::ConstructionModel* model) {
    return ItemModelExtension::HasBagAction(model) && model->type == ConstructionType::Storage;
}

} // namespace

// The inventories are references into the hero's profile, so the profile must outlive this service
// and changes made here are changes to the profile.
InventoryController::InventoryController(GameProfile& profile, const models::GameConfig& config)
    : _profile(profile), _generalSettings(config.generalSettings),
      _resourcesInventory(profile.GetHero().GetResources()), _pockets(profile.GetHero().GetInventory()),
      _bag(profile.GetHero().GetBag()), _equipped(profile.GetHero().GetEquippedItems()),
      _defaultActionHook(ItemActionHookExtension::Create(_generalSettings.hookRadius,
                                                         _generalSettings.hookOffset, DEFAULT_HOOK_METRES)) {
    // Done before the handlers are added, so updates raised while the worn bag is applied do not
    // come back to this object.
    ApplyEquippedItems();
    InventoryEventManager::OnItemInSlotWasUpdated().Add({this, &InventoryController::OnItemInSlotWasUpdated});
    GlobalEvents::Hero().PlayerDied.Add({this, &InventoryController::OnPlayerDied});
}

void InventoryController::ApplyEquippedItems() {
    for (const SharedSlot& slot : _equipped.GetItemSlots()) {
        // An unknown bag is passed over, which leaves the bag inventory as the profile has it
        // instead of resizing it by a guess.
        if (IsBagSlot(*slot) && !IsUnknownBag(slot->GetItemInSlot())) {
            ApplyNewBag(slot->GetItemInSlot());
        }
    }
}

void InventoryController::OnItemInSlotWasUpdated(const SharedStack& stack) {
    // Updates arrive for stacks outside the equipment too, and those are dropped here.
    if (InventoryExtension::Contains(_equipped, *stack)) {
        MessageHub::Publish<EquippedItemWasUpdated>(this, stack);
    }
}

const ItemModel* InventoryController::GOLD_ITEM() {
    return Currencies::GetGold();
}

const ItemModel* InventoryController::ENERGY_ITEM() {
    return Currencies::GetEnergy();
}

const ItemModel* InventoryController::BOTTLE_ITEM() {
    return DataEditor::GetModelByBexelId<ItemModel>(BOTTLE_ID);
}

const ItemModel* InventoryController::COAL_ITEM() {
    return DataEditor::GetModelByBexelId<ItemModel>(COAL_ID);
}

const ItemModel* InventoryController::HOOK_ITEM() {
    return DataEditor::GetModelByBexelId<ItemModel>(HOOK_ID);
}

const models::RecipeModel* InventoryController::GetFishingRod() {
    return DataEditor::GetModelByBexelId<models::RecipeModel>(FISHING_ROD_RECIPE_ID);
}

// Walks the raft's constructions and builds the list anew on every call, so keep it out of tight
// loops. The storages are shared with the production data, not copied.
std::vector<std::shared_ptr<records::ExternalStorage>> InventoryController::GetAllStorages() const {
    std::vector<std::shared_ptr<records::ExternalStorage>> storages;
    for (const auto& construction : _profile.GetRaft().GetConstructions()) {
        if (!IsStorage(construction->GetModel())) {
            continue;
        }
        // A storage construction may have no storage record, and is then left out.
        if (auto storage = ProductionExtension::GetExternalStorage(_profile.GetProduction(), *construction)) {
            storages.push_back(std::move(storage));
        }
    }
    return storages;
}

// There is no flag for being on the raft: it follows from having no current island.
bool InventoryController::IsOnRaft() const {
    return !_profile.GetVisitedIslands().GetCurrentIsland();
}

bool InventoryController::IsEquippedSlot(const ItemSlot& slot) const {
    return InventoryExtension::Contains(_equipped, slot);
}

bool InventoryController::IsEquippedSlot(Item item) const {
    return InventoryExtension::Contains(_equipped, item);
}

bool InventoryController::IsInPocketsOrBag(const ItemSlot& slot) const {
    return AnyContains(_inventories, slot);
}

// The carried inventories are searched first; the list of storages is built only when they do not
// hold the stack.
bool InventoryController::IsMyItemSlot(const ItemInSlot& stack) const {
    return AnyContains(_inventories, stack) ||
           std::ranges::any_of(GetAllStorages(), [&](const auto& storage) {
               return InventoryExtension::Contains(storage->GetInventory(), stack);
           });
}

// Searches the inventories that resources are taken from, which is a different list from the one
// IsInPocketsOrBag uses.
bool InventoryController::Contains(Item item) const {
    return AnyContains(_inventoriesToTakeResources, item);
}

// Keeps the order of the inventories and of their slots. The slots are shared, so a change made
// through the result changes the inventory.
std::vector<std::shared_ptr<ItemSlot>> InventoryController::ListFilledSlots(const Inventories& inventories) {
    std::vector<SharedSlot> filled;
    for (const Inventory* inventory : inventories) {
        for (const SharedSlot& slot : inventory->GetItemSlots()) {
            if (ItemSlotExtension::AnyItem(*slot)) {
                filled.push_back(slot);
            }
        }
    }
    return filled;
}

// The bag comes before the pockets and the pockets before the equipment: an item that is both in
// the bag and worn is found in the bag. Null when none of them holds it.
std::shared_ptr<ItemSlot> InventoryController::GetItemById(std::string_view id) const {
    for (const SharedSlot& slot : ListFilledSlots({&_bag, &_pockets, &_equipped})) {
        // Listing filled slots alone is what allows the item to be read without a null check.
        if (slot->GetItemInSlot().GetItem()->bexelId == id) {
            return slot;
        }
    }
    return nullptr;
}

// Looks among the equipment, while GetItemSlotByType looks in the resources inventory.
std::shared_ptr<ItemSlot> InventoryController::GetEquippedSlotByType(SlotType type) const {
    return FindSlotOfType(_equipped, type);
}

std::shared_ptr<ItemSlot> InventoryController::GetItemSlotByType(SlotType type) const {
    return FindSlotOfType(_resourcesInventory, type);
}

// Gives one entry for each filled slot, so an item spread over two slots appears twice.
std::vector<const ItemModel*> InventoryController::GetItemsBySpecialType(ItemSpecialType type) const {
    std::vector<Item> items;
    for (const SharedSlot& slot : ListFilledSlots({&_resourcesInventory})) {
        if (ItemSlotExtension::HasItemSpecialType(*slot, type)) {
            items.push_back(slot->GetItemInSlot().GetItem());
        }
    }
    return items;
}

std::vector<const models::ConstructionModel*> InventoryController::GetAllConstructions() const {
    std::vector<const models::ConstructionModel*> constructions;
    for (const SharedSlot& slot : ListFilledSlots(_inventoriesToTakeResources)) {
        // Constructions lie among ordinary items, and the cast picks them out by their model's
        // class. As above, two slots of the same construction give two entries.
        if (auto* model = dynamic_cast<const models::ConstructionModel*>(slot->GetItemInSlot().GetItem())) {
            constructions.push_back(model);
        }
    }
    return constructions;
}

// Counts the resources inventory alone; GetCarriedCount adds up every inventory that resources are
// taken from.
int InventoryController::GetItemAmount(Item item) const {
    return GetTotalItemsCountAvailableToTake(item, &_resourcesInventory);
}

int InventoryController::GetItemAmount(std::string_view id) const {
    return InventoryExtension::GetItemsCount(_resourcesInventory, id);
}

int InventoryController::GetCarriedCount(Item item) const {
    return SumOver(_inventoriesToTakeResources, [&](const Inventory& inventory) {
        return GetTotalItemsCountAvailableToTake(item, &inventory);
    });
}

// A null source means all the spendable inventories together: if two of them hold 3 and 4, the
// result is 7, while naming the first gives 3.
int InventoryController::GetTotalItemsCountAvailableToTake(Item item, const Inventory* source) const {
    // A null item must stop here, because GetTotalItemsInInventoriesAndEquipped passes one to the
    // same count to get the total of everything.
    if (!item) {
        return 0;
    }
    const auto countIn = [item](const Inventory& in) { return InventoryExtension::GetItemsCount(in, item); };
    return source ? countIn(*source) : SumOver(GetSpendableInventories(), countIn);
}

int InventoryController::GetAvailableSlotsForItem(Item item) const {
    return SumOver(_inventoriesToTakeResources, [item](const Inventory& inventory) {
        return InventoryExtension::GetAvailableSlotsForItem(inventory, item);
    });
}

// True when the resources inventory has no slot available for the item; the pockets and the bag
// are not asked.
bool InventoryController::DoesItemRequireASlot(Item item) const {
    return InventoryExtension::GetAvailableSlotsForItem(_resourcesInventory, item) == 0;
}

int InventoryController::GetEmptySlotsCount() const {
    return SumOver(_inventories, InventoryExtension::GetEmptySlotsCount);
}

// Counts slots, filled or empty: 10 in the pockets and 5 in the bag give 15. Equipment and
// resources are not part of it.
int InventoryController::GetTotalInventorySize() const {
    return GetBaseInventorySize() + _bag.GetItemSlots().GetCount();
}

int InventoryController::GetBaseInventorySize() const {
    return _pockets.GetItemSlots().GetCount();
}

int InventoryController::GetTotalItemsInInventoriesAndEquipped() const {
    return SumOver(_inventoriesToUseItems, [](const Inventory& inventory) {
        // The null item stands for any item, so this counts whatever the inventories hold.
        return InventoryExtension::GetItemsCount(inventory, Item{});
    });
}

// Goes through the same inventories as GetEmptySlotsCount, so items in the raft's storages do not
// count.
int InventoryController::GetTotalStatusRestoreItems(HeroStatType type) const {
    return SumOver(_inventories, [type](const Inventory& inventory) {
        return InventoryExtension::GetTotalStatusRestoreItems(inventory, type);
    });
}

} // namespace tide
