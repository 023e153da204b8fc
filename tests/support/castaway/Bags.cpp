/*
 * Works the inventory and storage windows as a player would: it reads from the game's records
 * which slot holds what, finds the view of that slot on the screen, and taps or drags it through
 * `Hands`. Slots are found among the views in the scene, so `Select` opens the bag first, while
 * `Move` counts on the box's window being open already. Slots are looked up afresh for each item,
 * since every use, drag or discard may change what they hold.
 */
#include "support/castaway/Bags.h"

#include "engine/assets/Sprite.h"
#include "engine/canvas/Image.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/items/slots/ItemSlotBeh.h"
#include "platform/backend/BackendLocalization.h"

namespace tide::castaway {

namespace {

/// Recipes take these straight from the boxes.
constexpr std::array MATERIALS{PLANK,        PALM_LEAF, PLASTIC, SCRAP,    ROPE,       NAILS,
                               CLOTH,        STONE,     HIDE,    IRON_ORE, COPPER_ORE, IRON_INGOT,
                               COPPER_INGOT, GEAR,      COAL,    RAW_FISH, RAW_MEAT,   SHARK_TOOTH};
// Stays on him: `StowMaterials` passes these over and `IsJunk` spares them.
constexpr std::array KIT{RAINWATER,   FRESH_WATER, COCONUT,  BISCUIT,      BEANS,    GRILLED_FISH,
                         STEAK,       BANDAGE,     AXE,      PICKAXE,      SPEAR,    TOOTH_CLUB,
                         FISHING_ROD, PALM_HAT,    FUR_COAT, HARPOON_BOLT, LEAF_PACK};

bool IsMaterial(Item item) {
    return std::ranges::count(MATERIALS, item) > 0;
}

// Goes by elimination: whatever is in neither list, nor between RUSTY_KEY and COMPASS with both
// ends included, gets thrown away. A new item is therefore junk until it is listed, and the order
// of the ids matters.
bool IsJunk(Item item) {
    const bool isImportant = item >= RUSTY_KEY && item <= COMPASS;
    return !isImportant && !IsMaterial(item) && std::ranges::count(KIT, item) == 0;
}

// An item with a count of zero reads as an empty slot.
std::optional<Item> GetContent(const records::ItemSlot& slot) {
    const records::ItemInSlot& stack = slot.GetItemInSlot();
    return stack.GetItem() && stack.GetCount() > 0 ? std::optional(IdOf(*stack.GetItem())) : std::nullopt;
}

// One entry per filled slot, so an item in two stacks is listed twice and callers get a turn for
// each. The ids are copies, which lets callers move things about while going through them.
std::vector<Item> ListCarried() {
    std::vector<Item> items;
    for (const records::Inventory* inventory : Inventory().GetHeroPocketsAndBag()) {
        for (const auto& slot : inventory->GetItemSlots()) {
            if (const std::optional<Item> item = GetContent(*slot)) {
                items.push_back(*item);
            }
        }
    }
    return items;
}

// A box's window shows his slots and the box's through the same kind of view; ownership tells them
// apart.
bool IsHeros(const records::ItemSlot& slot) {
    return std::ranges::any_of(Inventory().GetHeroPocketsAndBag(),
                               [&slot](const records::Inventory* inventory) {
                                   return InventoryExtension::Contains(*inventory, slot.GetItemInSlot());
                               });
}

/// Without an item, an empty slot.
const ItemSlotBeh* FindSlot(std::optional<Item> item, bool isHeros) {
    for (const ItemSlotBeh* view : Scenes::FindComponents<ItemSlotBeh>()) {
        const records::ItemSlot& slot = *view->GetData();
        // An absent item equals the absent content of an empty slot, so one comparison serves both
        // searches.
        if (GetContent(slot) == item && IsHeros(slot) == isHeros) {
            return view;
        }
    }
    return nullptr;
}

const SceneNode* FindPocketButton(Item item) {
    // A pocket that has just emptied shows no picture until it is filled again.
    for (const SceneNode* button : FindNodesAt("PocketPlace/Pocket")) {
        const auto* view = button->GetComponent<BaseItem>();
        const auto* sprite = view && view->image ? view->image->GetSprite() : nullptr;
        if (sprite && sprite->GetName() == ModelOf(item).iconName) {
            return button;
        }
    }
    return nullptr;
}

// Tops up a begun stack before taking an empty slot. With a maxStack of 20, a stack of 19 is
// chosen and one of 20 is not. Null if there is neither.
const ItemSlotBeh* FindRoomFor(Item item, bool isHeros) {
    const ItemSlotBeh* begun = FindSlot(item, isHeros);
    const bool hasRoom = begun && begun->GetData()->GetItemInSlot().GetCount() < ModelOf(item).maxStack;
    return hasRoom ? begun : FindSlot(std::nullopt, isHeros);
}

} // namespace

// Coconuts and tomatoes serve both needs, so they count as food only below 25. At 40 he eats a
// meal if he has one and keeps them for thirst.
void Bags::Refresh() {
    Restore(HeroStatType::Water, 45, {RAINWATER, COCONUT, FRESH_WATER, TOMATO});
    Restore(HeroStatType::Food, 55, {BISCUIT, BEANS, GRILLED_FISH, STEAK});
    Restore(HeroStatType::Food, 25, {COCONUT, TOMATO});
    Restore(HeroStatType::Health, 60, {BANDAGE});
}

// Uses at most one of each remedy, in the order given, and reads the status again before each, so
// the later ones are kept once the threshold is reached.
void Bags::Restore(HeroStatType status, int below, std::initializer_list<Item> remedies) {
    for (const Item item : remedies) {
        if (GetStatus(status) < below && CountCarried(item) > 0) {
            Use(item);
        }
    }
}

// A pocket takes a single tap; what lies in the bag has to be selected first.
void Bags::Use(Item item) {
    if (const SceneNode* pocket = FindPocketButton(item)) {
        _hands.Tap(*pocket);
    } else if (Select(item)) {
        _hands.Tap("Use");
    }
    _hands.ClearScreen();
}

void Bags::Wield(Item weapon) {
    if (Select(weapon)) {
        // `Select` has just found this slot, so the lookup is not checked for null again.
        _hands.Drag(FindMiddle(FindCarried(weapon)->GetNode()).value(),
                    FindMiddleAt("Equipment/Column/Weapon").value());
    }
    _hands.ClearScreen();
}

void Bags::DiscardJunk() {
    for (const Item item : ListCarried()) {
        if (IsJunk(item)) {
            Discard(item);
        }
    }
    _hands.ClearScreen();
}

void Bags::Discard(Item item) {
    // Each step needs the one before it, and the confirmation is tapped only if the popup did
    // open.
    if (Select(item) && _hands.Tap("Discard") && IsOpen("DefaultPopup")) {
        _hands.TapText(BackendLocalization::Get("POPUP_DISCARD"));
    }
}

bool Bags::Select(Item item) {
    if (!IsOpen("Inventory")) {
        _hands.Tap("BagButton");
    }
    const ItemSlotBeh* slot = FindCarried(item);
    return slot && _hands.Tap(slot->GetNode());
}

void Bags::StowMaterials() {
    for (const Item item : ListCarried()) {
        // An earlier drag may have moved this stack, so the list gives only the item and the slot
        // is looked up now.
        if (const ItemSlotBeh* slot = FindCarried(item); slot && IsMaterial(item)) {
            Move(*slot, /*toHero=*/false);
        }
    }
}

void Bags::TakeOut(Item item) {
    if (const ItemSlotBeh* slot = FindSlot(item, /*isHeros=*/false)) {
        Move(*slot, /*toHero=*/true);
    }
}

// `from` must hold something, or `value()` throws. Without room on the other side nothing is
// moved.
void Bags::Move(const ItemSlotBeh& from, bool toHero) {
    if (const ItemSlotBeh* to = FindRoomFor(GetContent(*from.GetData()).value(), toHero)) {
        _hands.Drag(FindMiddle(from.GetNode()).value(), FindMiddle(to->GetNode()).value());
    }
}

const ItemSlotBeh* Bags::FindCarried(Item item) {
    return FindSlot(item, /*isHeros=*/true);
}

} // namespace tide::castaway
