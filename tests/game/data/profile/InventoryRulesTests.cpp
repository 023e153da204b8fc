/*
 * Checks the inventory rules on small inventories built from pairs of item and count. The stacking
 * tests call static rule functions on the records and compare the text from Describe, in which "-"
 * is a slot without an item. AddItem and TakeItems share a contract: the amount goes in by
 * reference and comes back as what could not be placed or taken. Where events are tested, the
 * subscriptions stand before the calls that raise them.
 */
#include "game/core/events/InventoryEvents.h"
#include "game/data/profile/SmallWorld.h"
#include "game/data/rules/inventory/InventoryEventManager.h"
#include "game/data/rules/inventory/InventoryExtension.h"

namespace tide {

namespace {

using Stacks = std::vector<std::pair<std::string, int>>;
using InventoryRulesTest = SmallWorldTest;

// Matching stacks are filled before empty slots, and a plank stack is filled up to 10. In the
// second row 15 planks meet a stack of 8: 2 go there, 10 go to the empty slot and 3 are left. A
// stack already above 10 stays as it is, and axes are not merged, so their count of 20 lands in a
// slot of its own.
TEST_F(InventoryRulesTest, AddingMergesThenFillsAndReportsWhatIsLeft) {
    const struct {
        Stacks before;
        std::string item;
        int amount;
        std::string after;
        int left;
    } cases[] = {
        {{{"", 0}, {"plank", 8}}, "plank", 5, "plank:3 plank:10", 0},
        {{{"plank", 8}, {"rope", 1}, {"", 0}}, "plank", 15, "plank:10 rope:1 plank:10", 3},
        {{{"plank", 20}, {"plank", 0}}, "plank", 11, "plank:20 plank:10", 1},
        {{{"axe", 3}, {"", 0}}, "axe", 20, "axe:3 axe:20", 0},
        {{{"", 0}}, "742", 1, "-", 1},
        {{{"", 0}}, "long gone", 1, "-", 1},
        {{{"plank", 8}}, "plank", -2, "plank:8", -2},
    };
    // The rows are copied, not referenced, because AddItem writes the remainder into amount.
    for (auto [before, item, amount, after, left] : cases) {
        const auto inventory = MakeInventory(before);
        const int room = InventoryExtension::GetAvailableSlotsForItem(*inventory, Item(item));
        // The room must be asked for before AddItem changes both the inventory and the amount.
        // With 15 planks and room for 12 the prediction is 3 left, and a negative amount is
        // expected back untouched.
        EXPECT_EQ(amount > room ? amount - room : std::min(amount, 0), left) << after;
        const InventoryError result = InventoryExtension::AddItem(*inventory, Item(item), amount);
        EXPECT_EQ(Describe(*inventory), after);
        EXPECT_EQ(amount, left) << after;
        EXPECT_EQ(result, left > 0 ? InventoryError::InventoryIsFull : InventoryError::None) << after;
    }
}

// Five planks out of 4, 2 and 4 empty the stack of 2 first, then take 3 from the first of the
// equal stacks, which gives 1, none and 4. The last call asks for 7 with 5 held, so 2 come back.
TEST_F(InventoryRulesTest, TakingEmptiesTheSmallestStacksFirst) {
    const auto inventory = MakeInventory({{"plank", 4}, {"plank", 2}, {"plank", 4}, {"axe", 9}, {"axe", 5}});
    // The amount is a copy, so the caller gets the untaken remainder as a return value.
    const auto take = [&](std::string_view item, int amount) {
        InventoryExtension::TakeItems(*inventory, Item(item), amount);
        return amount;
    };
    EXPECT_EQ(take("plank", 5), 0);
    EXPECT_EQ(take("axe", 1), 0);
    take("plank", -3);
    EXPECT_EQ(Describe(*inventory), "plank:1 - plank:4 axe:9 axe:4");
    EXPECT_EQ(take("plank", 7), 2);
}

// Moving 6 planks onto 7 fills the target to 10 and leaves 3 behind, while an overfull target
// takes nothing and still reports no error. Two axes change places because they do not stack. The
// last row differs from that exchange in the target's content, 742, and is refused with both items
// staying put.
TEST_F(InventoryRulesTest, MovingMergesExchangesOrRefuses) {
    const struct {
        Stacks before;
        SlotType targetType;
        std::string after;
        InventoryError result = InventoryError::None;
    } cases[] = {
        {{{"plank", 6}, {"", 0}}, SlotType::None, "- plank:6"},
        {{{"plank", 6}, {"plank", 7}}, SlotType::None, "plank:3 plank:10"},
        {{{"plank", 6}, {"plank", 20}}, SlotType::None, "plank:6 plank:20"},
        {{{"axe", 6}, {"axe", 7}}, SlotType::Weapon, "axe:7 axe:6"},
        {{{"", 0}, {"rope", 1}}, SlotType::None, "- rope:1", InventoryError::NoItem},
        {{{"plank", 6}, {"", 0}}, SlotType::Weapon, "plank:6 -", InventoryError::CantPutItemIntoThisSlot},
        {{{"axe", 6}, {"742", 1}}, SlotType::Weapon, "axe:6 742:1", InventoryError::CantPutItemIntoThisSlot},
    };
    for (const auto& [before, targetType, after, result] : cases) {
        const auto inventory = MakeInventory(before);
        const auto& slots = inventory->GetItemSlots();
        // The type is set after the slots are filled, so that it restricts the move and not the
        // set-up.
        slots[1]->SetType(targetType);
        EXPECT_EQ(ItemSlotExtension::MoveItemToAnotherSlot(*slots[0], *slots[1]), result) << after;
        EXPECT_EQ(Describe(*inventory), after);
    }
}

// The axe loses 3 of its count per hit: 5 becomes 2, then stops at 0 and breaks. The update with 0
// is heard before the breakage. Increasing by 0 and hitting the slot once it holds no item
// announce nothing.
TEST_F(InventoryRulesTest, ChangesAndBreakagesAreAnnounced) {
    std::vector<std::string> heard;
    InventoryEventManager::OnItemInSlotWasUpdated().Add(
        {this, [&](const auto& content) { heard.push_back(std::to_string(content->GetCount())); }});
    GlobalEvents::Inventory().ItemBroke.Add(
        {this, [&](const models::ItemModel* item) { heard.push_back(item->bexelId); }});

    const auto axe = ItemInSlotExtension::Create(Item("axe"), 5);
    ItemInSlotExtension::IncreaseAmountOfItemsInSlot(*axe, 0);
    for (int hit = 0; hit < 3; ++hit) {
        ItemInSlotExtension::DamageItem(*axe, 3);
    }
    EXPECT_THAT(heard, testing::ElementsAre("2", "0", "axe"));
    EXPECT_EQ(axe->GetItem(), nullptr);
}

// The 13 planks are repacked as 10 and 3, which fills both remaining slots, so the rope is gone
// afterwards. One slot can be added back, and the next request is refused.
TEST_F(InventoryRulesTest, ShrinkingRepacksAndGrowingStopsAtTheLimit) {
    const auto inventory = MakeInventory({{"plank", 8}, {"", 0}, {"", 0}, {"plank", 5}, {"rope", 2}});
    InventoryExtension::ChangeSlotsCountWithRearrangement(*inventory, 2);
    EXPECT_EQ(InventoryExtension::AddOneNewSlot(*inventory), InventoryError::None);
    EXPECT_EQ(InventoryExtension::AddOneNewSlot(*inventory), InventoryError::NothingToUnlock);
    EXPECT_EQ(Describe(*inventory), "plank:10 plank:3 -");
}

TEST_F(InventoryRulesTest, CountsAndTotals) {
    const auto inventory = MakeInventory(
        {{"axe", 30}, {"bottle", 3}, {"hat", 1}, {"satchel", 1}, {"satchel", 1}, {"", 0}, {"", 0}});
    // Null counts across all items. The axe adds 1 despite its count of 30, so the sum is 1 + 3 +
    // 1 + 1 + 1 = 7.
    EXPECT_EQ(InventoryExtension::GetItemsCount(*inventory, nullptr), 7);
    EXPECT_EQ(InventoryExtension::GetItemsCount(*inventory, "axe"), 1);
    EXPECT_EQ(InventoryExtension::GetItemsCount(*inventory, "long gone"), 0);
    EXPECT_EQ(InventoryExtension::GetAvailableSlotsForItem(*inventory, Item("134")), INT_MAX);
    EXPECT_EQ(InventoryExtension::GetTotalStatusRestoreItems(*inventory, HeroStatType::Water), 60);
    EXPECT_EQ(InventoryExtension::GetTotalStatsValueFromActions(*inventory, HeroStatType::Armor), 7);
    EXPECT_EQ(
        InventoryExtension::GetTotalStatsValueFromActions(*inventory, HeroStatType::Armor, SlotType::Head),
        0);
    // The two satchels are equal, and the tie goes to the earlier slot.
    EXPECT_EQ(InventoryExtension::GetTheBiggestBag(*inventory), inventory->GetItemSlots()[3]);
    EXPECT_EQ(InventoryExtension::FindItemsWithActionType<models::ItemActionBag>(*inventory).size(), 2u);
    EXPECT_EQ(InventoryExtension::FindItemWithActionType<models::ItemActionConsume>(*inventory)->GetCount(),
              3);
}

TEST_F(InventoryRulesTest, MarksMatchWholeAndAWeaponAlwaysShowsDamage) {
    EXPECT_TRUE(ItemModelExtension::HasAnyItemSpecialType(Item("hat")));
    EXPECT_FALSE(ItemModelExtension::HasItemSpecialType(Item("hat"), ItemSpecialType::ImportantItem));

    const auto statuses = ItemModelExtension::GetAllStatuses(Item("axe"));
    // This has to stop the test, since the next check indexes the list.
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].type, HeroStatType::Damage);
    EXPECT_TRUE(ItemModelExtension::GetAllStatuses(nullptr).empty());
}

} // namespace

} // namespace tide
