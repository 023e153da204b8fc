#include "game/core/events/UiEvents.h"
#include "game/data/models/WindowType.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "game/player/statuses/StatusController.h"
#include "game/world/containers/DeathBagBeh.h"
#include "platform/backend/BackendLocalization.h"
#include "scenarios/world/IslandScenario.h"

#include <gmock/gmock.h>

namespace tide {

namespace {

constexpr const char* LEAF_PACK = "1059";
constexpr const char* BANDAGE = "1034";
constexpr const char* RUSTY_KEY = "1062";
constexpr const char* PLANK = "4";

/// What each slot of the pockets and the bag holds, in order: an item's id and count, or "-".
std::vector<std::string> Layout() {
    std::vector<std::string> slots;
    const records::Hero& hero = GameData::GetGameProgress()->GetHero();
    for (const records::Inventory* inventory : {&hero.GetInventory(), &hero.GetBag()}) {
        for (const auto& slot : inventory->GetItemSlots()) {
            const records::ItemInSlot& stack = slot->GetItemInSlot();
            slots.push_back(ItemInSlotExtension::AnyItem(stack)
                                ? stack.GetItem()->bexelId + " x" + std::to_string(stack.GetCount())
                                : "-");
        }
    }
    return slots;
}

class DeathBagScenario : public IslandScenario {
protected:
    static void PutIn(records::Inventory& inventory, int index, const char* id, int count) {
        ItemInSlotExtension::PutNewItemInSlot(inventory.GetItemSlots()[index]->GetItemInSlot(), Item(id),
                                              count);
    }

    void DieAndRise() {
        InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 0);
        driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
        AwaitHeroIn("Raft");
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
        driver->Wait(0.5);
    }
};

} // namespace

/// A key that stays with the hero has to leave the bag it lay in for a pocket, which a stack in the sack
/// had held; taken back, each goes home again.
TEST_F(DeathBagScenario, TakenBackEachStackLiesWhereItLayWhenTheHeroDied) {
    Give(LEAF_PACK, 1);
    records::Hero& hero = Profile().GetHero();
    ASSERT_GE(hero.GetBag().GetItemSlots().GetCount(), 3);
    PutIn(hero.GetBag(), 0, PLANK, 5);
    PutIn(hero.GetBag(), 2, RUSTY_KEY, 1);
    for (int pocket = 0; pocket < hero.GetInventory().GetItemSlots().GetCount(); ++pocket) {
        ItemInSlotExtension::RemoveItemFromSlot(hero.GetInventory().GetItemSlots()[pocket]->GetItemInSlot());
    }
    PutIn(hero.GetInventory(), 1, BANDAGE, 3);
    const std::vector<std::string> before = Layout();

    DieAndRise();
    ASSERT_NE(Layout(), before) << "the key is kept in a pocket while the bag lies in the sack";
    DeathBagBeh* bag = DeathBagBeh::FindCurrent();
    ASSERT_TRUE(bag);
    ASSERT_EQ(bag->Interact(), InventoryError::None);
    EXPECT_EQ(Layout(), before);
}

/// Planks picked up after rising lay beside the sack's planks once it was taken back, as two stacks.
TEST_F(DeathBagScenario, TakenBackAStackJoinsOneOfItsKindComeBySince) {
    records::Hero& hero = Profile().GetHero();
    for (const auto& slot : hero.GetInventory().GetItemSlots()) {
        ItemInSlotExtension::RemoveItemFromSlot(slot->GetItemInSlot());
    }
    PutIn(hero.GetInventory(), 1, PLANK, 5);
    PutIn(hero.GetInventory(), 2, BANDAGE, 3);

    DieAndRise();
    Give(PLANK, 3);
    ASSERT_EQ(Layout().at(0), std::string(PLANK) + " x3");
    DeathBagBeh* bag = DeathBagBeh::FindCurrent();
    ASSERT_TRUE(bag);
    ASSERT_EQ(bag->Interact(), InventoryError::None);
    const std::vector<std::string> layout = Layout();
    EXPECT_EQ(layout.at(0), std::string(PLANK) + " x8");
    EXPECT_EQ(layout.at(1), "-");
    EXPECT_EQ(layout.at(2), std::string(BANDAGE) + " x3") << "what has no stack of its kind still goes home";
}

} // namespace tide
