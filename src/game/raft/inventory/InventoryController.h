#pragma once

#include "engine/base/Predicate.h"
#include "game/core/InventoryError.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/records/RecordsFwd.h"
#include "game/data/rules/inventory/InventoryExtension.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace tide {

class GameProfile;

/// Gives, takes, counts, equips and moves the hero's items, in place on the saved records.
///
/// An amount passed by reference comes back holding what found no room. For an item that wears out, an amount
/// is its durability. A null `source` means the resources, pockets, bag and equipment, in that order, and
/// then the storages while the hero is on the raft.
class InventoryController : public Object {
public:
    using Item = const models::ItemModel*;
    using Inventories = std::vector<records::Inventory*>;
    using SharedSlot = std::shared_ptr<records::ItemSlot>;
    using SharedStack = std::shared_ptr<records::ItemInSlot>;
    using ResourceTest = Predicate<const models::Ingredient&, const records::Inventory*>;

    /// The share of a full stack that each equipped stack loses at death.
    static constexpr float EQUIPPED_ITEMS_CUT = 0.3f;

    InventoryController(GameProfile& profile, const models::GameConfig& config);

    // The models that the rules know by id; null if the design data lacks one.
    static Item GOLD_ITEM();
    static Item ENERGY_ITEM();
    static Item BOTTLE_ITEM();
    static Item COAL_ITEM();
    static Item HOOK_ITEM();
    static const models::RecipeModel* GetFishingRod();

    // Picking up

    /// Opens a barrel; otherwise uses, equips, merges and places, in that order. No targets means all four
    /// inventories.
    InventoryError PickUpItem(Item item, int& amount, const Inventories& targets = {}, bool notify = true);
    /// The stack keeps what found no room.
    InventoryError PickUpItem(records::ItemInSlot& stack, const Inventories& targets = {});
    /// Into the resources, the pockets and the bag, announced; nothing is put on. The stack keeps what found
    /// no room.
    InventoryError PutAway(records::ItemInSlot& stack);
    /// Rolls the loot. What does not fit is lost, and announced as left behind.
    InventoryError PickUpLoot(const models::ItemsLoot* loot);
    /// Rolls the loot and picks all of it up, or none of it where some would find no room: then the roll is
    /// announced as left behind and the answer is `InventoryIsFull`, so that the thing it came from can keep
    /// it.
    InventoryError PickUpLootWhole(const models::ItemsLoot& loot);
    /// The same for a roll made beforehand. The stacks are spent as they are picked up.
    InventoryError PickUpWhole(std::span<const SharedStack> roll);
    /// True when all the stacks would fit; otherwise every stack is announced as left behind, a total for
    /// each item in the order of its first stack.
    bool CheckRoomFor(std::span<const SharedStack> stacks) const;
    /// What of the stacks would find no room, placed one after another as a pick-up places them; empty when
    /// all would fit. An item that is opened or used as it comes needs none.
    [[nodiscard]] std::vector<SharedStack> FindWhatFindsNoRoom(std::span<const SharedStack> stacks) const;
    InventoryError AutoOpenBarrel(Item item);
    /// Into the resources inventory only, and unannounced.
    InventoryError AddResources(Item item, int& amount);
    /// Gives back what was paid, unannounced: to the hero, then to the storages, then by mail.
    void Refund(std::span<const models::Ingredient> price);
    /// Sends what a construction that went down held into the mail box, unannounced.
    void SendAllByMail(std::span<const models::Ingredient> held);
    // Both are true when nothing is left of the amount.
    bool TryToAutoUse(Item item, int& amount, bool notify = true);
    bool TryToEquip(Item item, int& amount, bool notify = true);

    // Moving

    /// The player's move. A refused one leaves both slots as they were.
    InventoryError MoveItemToAnotherSlot(records::ItemSlot& from, records::ItemSlot& to);
    /// Moves up to `amount`, unless the target holds another item.
    void MoveItemToAnotherSlot(records::ItemSlot& from, records::ItemSlot& to, int amount,
                               bool overrideMaxStack);
    /// Moves the stack into the first equipment slot that is free for it.
    bool TryToEquip(records::ItemSlot& slot);
    /// Puts each stack on again, in place of what was put on since: that goes into the stack's slot. The bag
    /// slot is left alone.
    void PutBackOn(std::span<const SharedSlot> worn);
    /// Throws the stack away. The equipped bag is refused while anything is in it.
    InventoryError RemoveItem(records::ItemSlot& slot);

    // Bags

    static bool IsBagSlot(const records::ItemSlot& slot);
    static bool CanChangeBags(Item newBag, const records::ItemSlot& bagSlot);
    [[nodiscard]] bool CanReplaceBag(const records::ItemInSlot& stack) const;
    [[nodiscard]] bool HasBagEquipped() const;
    void ApplyNewBag(const records::ItemInSlot& stack);
    /// Puts the larger bag on, and picks the old one up. `amount` is 1, or the new bag's durability.
    void ExchangeBags(Item newBag, records::ItemSlot& bagSlot, int amount = 1);

    // Looking things up

    [[nodiscard]] const Inventories& GetHeroPocketsAndBag() const { return _inventories; }
    /// Of the raft's storage constructions, in the raft's order.
    [[nodiscard]] std::vector<std::shared_ptr<records::ExternalStorage>> GetAllStorages() const;
    [[nodiscard]] bool IsOnRaft() const;
    [[nodiscard]] bool IsEquippedSlot(const records::ItemSlot& slot) const;
    [[nodiscard]] bool IsEquippedSlot(Item item) const;
    /// Whether that very stack lies in the pockets, the bag or a storage.
    [[nodiscard]] bool IsMyItemSlot(const records::ItemInSlot& stack) const;
    [[nodiscard]] bool Contains(Item item) const;
    /// Looks in the bag, the pockets and the equipment, in that order.
    [[nodiscard]] SharedSlot GetItemById(std::string_view id) const;
    [[nodiscard]] SharedSlot GetEquippedSlotByType(SlotType type) const;
    /// Among the resources: the gold or the energy counter.
    [[nodiscard]] SharedSlot GetItemSlotByType(SlotType type) const;
    /// Among the resources, one entry for each slot.
    [[nodiscard]] std::vector<Item> GetItemsBySpecialType(ItemSpecialType type) const;
    /// The constructions that the hero carries, one entry for each slot.
    [[nodiscard]] std::vector<const models::ConstructionModel*> GetAllConstructions() const;

    // Counting

    /// In the resources inventory only.
    [[nodiscard]] int GetItemAmount(Item item) const;
    [[nodiscard]] int GetItemAmount(std::string_view id) const;
    /// In the hero's four inventories.
    [[nodiscard]] int GetCarriedCount(Item item) const;
    [[nodiscard]] int GetTotalItemsCountAvailableToTake(Item item,
                                                        const records::Inventory* source = nullptr) const;
    /// How many more of the item the hero has room for.
    [[nodiscard]] int GetAvailableSlotsForItem(Item item) const;
    [[nodiscard]] bool DoesItemRequireASlot(Item item) const;
    [[nodiscard]] int GetEmptySlotsCount() const;
    [[nodiscard]] int GetTotalInventorySize() const;
    [[nodiscard]] int GetBaseInventorySize() const;
    [[nodiscard]] int GetTotalItemsInInventoriesAndEquipped() const;
    [[nodiscard]] int GetTotalStatusRestoreItems(HeroStatType type) const;

    // Paying

    /// Entries of one item are added up before they are tested.
    [[nodiscard]] bool IsResourcesEnough(std::span<const models::Ingredient> price,
                                         const records::Inventory* source = nullptr) const;
    [[nodiscard]] bool IsResourceEnough(const models::Ingredient& price,
                                        const records::Inventory* source = nullptr) const;
    /// Replaces the test of one ingredient; an empty test restores the real one.
    void SetSomeStuff(ResourceTest test);
    /// Takes all of the price or none of it.
    bool TryToTakeResources(std::span<const models::Ingredient> price, records::Inventory* source = nullptr);
    bool TryToTakeResources(const models::Ingredient& price, records::Inventory* source = nullptr);
    /// Takes what there is, up to `count`.
    void TakeItems(Item item, int count, records::Inventory* source = nullptr);
    /// Null when using the item is free.
    static const models::Ingredient* GetActionCost(Item item);
    /// Pays for one use of the tool of that type.
    void ActionStarted(ItemType toolType);
    [[nodiscard]] int GetEnergyToAdd() const;
    [[nodiscard]] int GetRefillEnergyCost() const;
    bool BuyEnergy();

    // Tools and equipment. The best of several is the most worn; the equipment is searched first, then the
    // pockets, then the bag. Each search gives null when it finds nothing.

    [[nodiscard]] SharedStack GetEquippedTool() const;
    [[nodiscard]] const models::ItemActionWeapon* GetWeapon() const;
    [[nodiscard]] SharedStack GetMiningItem(ItemType type) const;
    [[nodiscard]] SharedStack GetFirstFishingRod() const;
    /// The best hook carried, or else the default one.
    [[nodiscard]] const models::ItemActionHook& GetHookInfo() const;

    template <class Action> [[nodiscard]] SharedStack SearchForTheBestItemInPocketsAndInventory() const {
        return SearchHero(SearchForTheBestItemInInventory<Action>);
    }
    template <class Action> static SharedStack SearchForTheBestItemInInventory(const records::Inventory& in) {
        return FindMostWorn(InventoryExtension::FindItemsWithActionType<Action>(in));
    }
    template <class Action>
    static SharedStack SearchForTheFirstItemInInventory(const records::Inventory& in) {
        return InventoryExtension::FindItemWithActionType<Action>(in);
    }
    [[nodiscard]] SharedStack SearchForTheBestMiningItemInPocketsAndInventory(ItemType type) const;
    static SharedStack SearchForTheBestMiningItemInInventory(const records::Inventory& in, ItemType type);
    static SharedStack SearchForTheFirstMiningItemInInventory(const records::Inventory& in, ItemType type);

    [[nodiscard]] int GetTotalStatValueFromEquippedItems(HeroStatType type,
                                                         std::optional<SlotType> slotType = {}) const;
    /// Adds what the equipment gives to the entries of `values`.
    void GetStatValuesByTypeFromEquippedItems(std::map<HeroStatType, int>& values) const;
    [[nodiscard]] std::vector<SharedStack> GetProtectionItems(ItemProtectionType type) const;

    // How a cast ends. Each does nothing without a rod.
    void CatchFish(const SharedStack& rod);
    void FailFishing(const SharedStack& rod);
    void CancelFishing(const SharedStack&) {}

    /// Wears each piece of armour by a draw of its own, both ends included; by `min` when `max` is 0.
    void DamageEquippedItems(int min, int max = 0);
    void DamageWeapon(int damage);

    // Death

    /// Runs by itself when the hero dies.
    void CreateDeathBag();
    /// `island` is null for a death on the raft.
    void MoveItemsAfterDeath(const models::IslandModel* island);
    static void CutEquippedItems(const std::vector<SharedSlot>& slots, float share);
    [[nodiscard]] std::vector<SharedSlot> GetAllSlotsToAffectAfterDeath() const;
    [[nodiscard]] std::vector<SharedSlot> GetAllSlotsToMoveToDeathBag() const;
    /// The slots of the death bag that hold what the hero wore when he died, told once: asked again, none.
    /// Empty for any other inventory.
    std::vector<SharedSlot> TakeWornFromDeathBag(const records::Inventory& bag);
    /// Once the hero is dressed again from the death bag: what he kept goes back where it lay before the bag
    /// took its place, then each stack of the bag goes back where it lay, where that place is free. Told
    /// once; the rest is put away as any pick-up is.
    void PutBackWhereTheyLay(const records::Inventory& bag);

private:
    template <class Search> SharedStack SearchHero(Search search) const {
        for (const records::Inventory* inventory : {&_equipped, &_pockets, &_bag}) {
            if (SharedStack found = search(*inventory)) {
                return found;
            }
        }
        return nullptr;
    }
    static SharedStack FindMostWorn(const std::vector<SharedStack>& stacks);
    /// The slots that hold a stack, in order.
    static std::vector<SharedSlot> ListFilledSlots(const Inventories& inventories);
    /// An item that wears out is announced as one.
    static void AnnouncePickUp(Item item, int amount);
    static void AnnounceLeftBehind(Item item, int amount);

    void ApplyEquippedItems();
    void OnItemInSlotWasUpdated(const SharedStack& stack);
    void OnPlayerDied(bool justNow);

    InventoryError OpenBarrels(Item barrel, int count);
    InventoryError PickUpStacks(std::span<const SharedStack> stacks);
    InventoryError Store(Item item, int& amount, const Inventories& targets, bool notify);
    void EquipInto(records::ItemSlot& slot, Item item, int& amount);
    void SendByMail(Item item, int amount);

    [[nodiscard]] bool IsInPocketsOrBag(const records::ItemSlot& slot) const;
    [[nodiscard]] bool WouldLeaveBehind(const records::ItemSlot& from, const records::ItemSlot& to) const;
    InventoryError MoveBags(records::ItemSlot& from, records::ItemSlot& to);
    InventoryError MoveAndAnnounce(records::ItemSlot& from, records::ItemSlot& to);
    void CaptureExternalSlotExchange(const records::ItemSlot& from, const records::ItemSlot& to, Item item,
                                     int amountMoved);
    void CaptureSpecificItems(records::ItemSlot& slot);

    [[nodiscard]] Inventories GetSpendableInventories() const;
    [[nodiscard]] bool IsResourceEnough_impl(const models::Ingredient& price,
                                             const records::Inventory* source) const;

    /// A stack taken from the hero at death, the slot it lay in and that slot's place.
    struct DroppedStack {
        SharedSlot from;
        SharedSlot held;
        int place;
    };
    std::vector<DroppedStack> DropEverything();
    void KeepWithHero(const DroppedStack& kept, bool isBagLeft);
    void FillDeathBag(std::span<const DroppedStack> lost, int worn, const models::IslandModel* island);
    /// A slot of the pockets, the bag or the equipment, numbered so that a place outlasts the bag's slots
    /// coming and going; -1 for none of these.
    [[nodiscard]] int PlaceOf(const records::ItemSlot& slot) const;
    [[nodiscard]] SharedSlot SlotAt(int place) const;
    /// The first of the pockets' and the bag's empty slots, as they stand, that holds the item now.
    [[nodiscard]] int FindPlaceTaken(std::span<const SharedSlot> wereEmpty, Item item) const;
    void MergeIntoHeld(records::ItemSlot& stack, std::span<const SharedSlot> held);
    void ReturnToPlace(const SharedSlot& stack, int place);

    GameProfile& _profile;
    const models::GeneralSettings& _generalSettings;
    records::Inventory& _resourcesInventory;
    records::Inventory& _pockets;
    records::Inventory& _bag;
    records::Inventory& _equipped;
    const Inventories _inventoriesToTakeResources{&_resourcesInventory, &_pockets, &_bag, &_equipped};
    const Inventories _inventoriesToUseItems{&_pockets, &_bag, &_equipped};
    const Inventories _inventories{&_pockets, &_bag};
    const models::ItemActionHook _defaultActionHook;
    ResourceTest _isResourceEnoughDelegate;
};

} // namespace tide
