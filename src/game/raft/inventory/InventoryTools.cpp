// The inventory service: choosing tools, and what equipment gives and suffers.

#include "engine/base/Random.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/events/InventoryEvents.h"
#include "game/data/GameProfile.h"
#include "game/data/models/world/ItemsLoot.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/raft/inventory/InventoryController.h"

#include <algorithm>

namespace tide {

using records::Inventory;
using records::ItemInSlot;
using SharedStack = InventoryController::SharedStack;

namespace {

// A bit mask for DamageEquippedItems, which tests it with HasAnyFlag. Weapon is not in it, so a
// blow that wears down clothing leaves the tool in hand to DamageWeapon.
constexpr SlotType SLOTS_TO_DAMAGE_DURING_ATTACKS =
    SlotType::Head | SlotType::Chest | SlotType::Legs | SlotType::Boots;
/// The durability by which a tool that never wears out is ranked.
constexpr int UNWEARING_TOOL_RANK = 999;
// CatchFish and FailFishing both charge this, so a cast costs the rod the same whether or not a
// fish was caught.
constexpr int ROD_WEAR_PER_CAST = 1;

// For an item with durability the stack count is what it has left, so a lower rank means more
// worn. An axe with 12 left ranks 12 and goes before one with 40, and both go before a tool that
// never wears out.
int RankByWear(const SharedStack& tool) {
    return ItemModelExtension::HasDurabilityAction(tool->GetItem()) ? tool->GetCount() : UNWEARING_TOOL_RANK;
}

std::vector<SharedStack> FindMiningTools(const Inventory& inventory, ItemType type) {
    auto tools = InventoryExtension::FindItemsWithActionType<models::ItemActionMining>(inventory);
    // The search above accepts tools for mining of any sort. This drops those whose mining type
    // shares no flag with the requested one.
    std::erase_if(tools, [type](const SharedStack& tool) {
        return !HasAnyFlag(ItemModelExtension::GetMiningType(tool->GetItem()), type);
    });
    return tools;
}

// The order matters: the null check comes first, then the check for an empty stack, and only then
// is the item itself asked.
bool IsRod(const SharedStack& stack) {
    return stack && ItemInSlotExtension::AnyItem(*stack) &&
           ItemModelExtension::HasFishingAction(stack->GetItem());
}

} // namespace

// Picks the lowest rank, so a nearly broken tool is used up before a fresh one is started. Among
// equals min_element returns the first, so list order settles ties. An empty list must be caught
// here, because its end iterator can't be dereferenced.
SharedStack InventoryController::FindMostWorn(const std::vector<SharedStack>& stacks) {
    return stacks.empty() ? nullptr : *std::ranges::min_element(stacks, {}, RankByWear);
}

// Best means most worn here, not strongest.
SharedStack InventoryController::SearchForTheBestMiningItemInInventory(const Inventory& in, ItemType type) {
    return FindMostWorn(FindMiningTools(in, type));
}

// Takes the first match in inventory order and ignores wear, unlike the search for the best one.
SharedStack InventoryController::SearchForTheFirstMiningItemInInventory(const Inventory& in, ItemType type) {
    const auto tools = FindMiningTools(in, type);
    return tools.empty() ? nullptr : tools.front();
}

// The lambda ranks tools within the one inventory that SearchHero hands it, so wear is not
// compared across inventories here.
SharedStack InventoryController::SearchForTheBestMiningItemInPocketsAndInventory(ItemType type) const {
    return SearchHero(
        [type](const Inventory& in) { return SearchForTheBestMiningItemInInventory(in, type); });
}

SharedStack InventoryController::GetMiningItem(ItemType type) const {
    return SearchForTheBestMiningItemInPocketsAndInventory(type);
}

SharedStack InventoryController::GetFirstFishingRod() const {
    return SearchForTheBestItemInPocketsAndInventory<models::ItemActionFishing>();
}

// Returns a reference, never null: with no hook tool, or a tool that lacks a hook action, it falls
// back to the controller's own default.
const models::ItemActionHook& InventoryController::GetHookInfo() const {
    const SharedStack tool = GetMiningItem(ItemType::Hook);
    const auto* hook = tool ? ItemInSlotExtension::GetActionOfType<models::ItemActionHook>(*tool) : nullptr;
    return hook ? *hook : _defaultActionHook;
}

// A weapon slot with nothing in it is passed over, so the result is either a filled stack or null.
SharedStack InventoryController::GetEquippedTool() const {
    const SharedSlot slot = _equipped.GetItemSlots().Find([](const records::ItemSlot& found) {
        return found.GetType() == SlotType::Weapon && ItemInSlotExtension::AnyItem(found.GetItemInSlot());
    });
    return slot ? slot->GetItemInSlot().Share() : nullptr;
}

const models::ItemActionWeapon* InventoryController::GetWeapon() const {
    const SharedStack tool = GetEquippedTool();
    return tool ? ItemModelExtension::GetWeaponAction(tool->GetItem()) : nullptr;
}

int InventoryController::GetTotalStatValueFromEquippedItems(HeroStatType type,
                                                            std::optional<SlotType> slotType) const {
    return InventoryExtension::GetTotalStatsValueFromActions(_equipped, type, slotType);
}

// Adds to what the map already holds and does not clear it, so pass an empty map for plain totals.
// A missing key starts at 0: two items that give 5 and 3 of one stat leave 8.
void InventoryController::GetStatValuesByTypeFromEquippedItems(std::map<HeroStatType, int>& values) const {
    for (const SharedSlot& slot : _equipped.GetItemSlots()) {
        for (const auto& change : ItemModelExtension::GetStatsStatuses(slot->GetItemInSlot().GetItem())) {
            values[change.type] += change.value;
        }
    }
}

std::vector<SharedStack> InventoryController::GetProtectionItems(ItemProtectionType type) const {
    using Protection = models::ItemActionProtection;
    auto stacks = InventoryExtension::FindItemsWithActionType<Protection>(_equipped);
    // The action can be dereferenced unchecked because the search above returned only stacks that
    // have a protection action.
    std::erase_if(stacks, [type](const SharedStack& stack) {
        return ItemInSlotExtension::GetActionOfType<Protection>(*stack)->type != type;
    });
    return stacks;
}

// Without a valid rod nothing happens, and no event is sent either.
void InventoryController::CatchFish(const SharedStack& rod) {
    if (!IsRod(rod)) {
        return;
    }
    ItemInSlotExtension::DamageItem(*rod, ROD_WEAR_PER_CAST);
    // With no current location there is no loot, yet the cast still ends as a success. The same
    // holds when the loot can't be picked up: the result is only reported.
    if (const models::LocationConfig* location = _profile.GetCurrentLocation()) {
        ErrorsHandler::LogError(this, PickUpLoot(location->fishingLoot));
    }
    GlobalEvents::Inventory().FishingComplete.Invoke(true);
}

void InventoryController::FailFishing(const SharedStack& rod) {
    if (IsRod(rod)) {
        ItemInSlotExtension::DamageItem(*rod, ROD_WEAR_PER_CAST);
        GlobalEvents::Inventory().FishingComplete.Invoke(false);
    }
}

void InventoryController::DamageEquippedItems(int min, int max) {
    for (const SharedSlot& slot : ListFilledSlots({&_equipped})) {
        if (HasAnyFlag(slot->GetType(), SLOTS_TO_DAMAGE_DURING_ATTACKS)) {
            // A max of 0 means fixed damage: (3, 0) takes 3 from each piece. Otherwise each piece
            // gets its own roll, and (2, 4) calls Range(2, 5).
            ItemInSlotExtension::DamageItem(slot->GetItemInSlot(),
                                            max == 0 ? min : Random::Range(min, max + 1));
        }
    }
}

void InventoryController::DamageWeapon(int damage) {
    for (const SharedSlot& slot : ListFilledSlots({&_equipped})) {
        if (slot->GetType() == SlotType::Weapon) {
            ItemInSlotExtension::DamageItem(slot->GetItemInSlot(), damage);
        }
    }
}

} // namespace tide
