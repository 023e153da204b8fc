/*
 * Plays through the windows of things that hold, ask for or sell items: storages, chests,
 * collectors, a vending machine, the mailbox and loot on the ground. Each test builds or finds its
 * object, fills the pockets, opens the window or walks the hero up to the object, and then drags
 * or taps. Results are read mainly from the inventories and the object's state instead of the
 * screen, so a view that merely looks right does not pass. The order of steps carries meaning,
 * since later counts build on the earlier drags.
 */
#include "content/islands/kit/Containers.h"
#include "content/islands/kit/Island.h"
#include "game/data/records/ConstructionFeatures.h"
#include "game/raft/production/ProductionController.h"
#include "game/services/mail/MailBoxController.h"
#include "game/ui/windows/PlainStorageInfo.h"
#include "game/world/containers/ChestSceneObject.h"
#include "game/world/containers/CollectorSceneObject.h"
#include "game/world/containers/VendingMachineSceneObject.h"
#include "scenarios/items/WindowScenario.h"

namespace tide {

namespace {

constexpr const char* BOX = "1206";
constexpr const char* PEARL = "1016";
constexpr const char* LOCKPICK = "1061";

class ContainerWindows : public WindowScenario {
protected:
    // Both places are worked out before the finger goes down, and two frames follow so that the
    // drop is settled when the caller counts.
    void Drag(std::string_view fromGrid, int from, std::string_view toGrid, int to) {
        driver->Drag(PlaceIn(fromGrid, from), PlaceIn(toGrid, to));
        driver->RunFrames(2);
    }
};

TEST_F(ContainerWindows, ThingsGoIntoAStorageAndComeOutAgain) {
    const auto box = Build(BOX);
    Give(PLANK, 7);
    InspectInBothLanguages("storage", WindowType::Storage, box);
    // This is the storage's own record, not the window's view of it, so the counts below show
    // where the planks really are.
    const records::Inventory& stored =
        InjectHelper::GetProductionController()->GetExternalStorage(*box)->GetInventory();

    Drag("Pockets", 0, "Contents", 2);
    EXPECT_EQ(CountIn(stored, PLANK), 7);
    EXPECT_EQ(CountIn(Pockets(), PLANK), 0);

    driver->TapNode("OpenUpgrade");
    EXPECT_FALSE(Has("Contents"));
    Inspect("storage-upgrade");
    driver->TapNode("Back");
    // The planks must still lie in slot 2, where they were dropped before the upgrade view was
    // opened and left again.
    Drag("Contents", 2, "Pockets", 4);
    EXPECT_EQ(CountIn(stored, PLANK), 0);
    EXPECT_EQ(CountIn(Pockets(), PLANK), 7);

    // An inventory with no construction behind it has nothing to upgrade, so neither of the
    // buttons for that view may appear. The hero's own pockets serve as its contents.
    Open(WindowType::Storage, PlainStorageInfo{"DEATH_BAG", Pockets().Share()});
    EXPECT_TRUE(Shows("Your Lost Things"));
    EXPECT_FALSE(Has("OpenUpgrade") || Has("Back"));
}

TEST_F(ContainerWindows, AnUpgradedStorageShowsItsThingsInMoreSlots) {
    const auto box = Build(BOX);
    Give("1004", 9);
    Open(WindowType::Storage, box);
    Drag("Pockets", 0, "Contents", 0);
    const int slots = NodeAt("Contents").GetChildCount();
    // Marks an upgrade as begun. The window opened next hides the contents until "Upgrade" is
    // tapped, and then shows more slots with the nine things still in slot 0.
    box->SetUpgradeStartTime(1);

    Open(WindowType::Storage, box);
    EXPECT_FALSE(Has("Contents") || Has("Back"));
    driver->TapNode("Upgrade");
    driver->RunFrames(2);
    EXPECT_GT(NodeAt("Contents").GetChildCount(), slots);
    Drag("Contents", 0, "Pockets", 0);
    EXPECT_EQ(CountIn(Pockets(), "1004"), 9);
}

TEST_F(ContainerWindows, AChestTakesNothingUntilItIsDoubledAndLeavesNoSlotLocked) {
    Land();
    Give("1004", 5);
    auto& chest = ObjectNamed<ChestSceneObject>("ShellBeachCrate");
    // The loot is made by hand, 3 planks and 1 rope, so that the counts after doubling can be
    // exact.
    const auto loot = InventoryExtension::Create();
    for (const auto& [id, count] : {std::pair{PLANK, 3}, {ROPE, 1}}) {
        const auto slot = ItemSlotExtension::Create(SlotType::None);
        ItemInSlotExtension::PutNewItemInSlot(slot->GetItemInSlot(), Item(id), count);
        loot->GetItemSlots().Add(slot);
    }
    // The loot goes in before the chest is opened, so the window shows these stacks.
    chest.SetInventory(loot);
    chest.OpenChest();
    Approach(chest.GetNode());
    driver->Tap(FindMiddle(*FindNodesWith("InteractionButtonBeh").at(0)).value());
    EXPECT_TRUE(driver->WaitUntil([] { return Has("WinChest"); }, 2));
    InspectInBothLanguages("chest", WindowType::Chest, &chest);

    // Pocket 0 holds five of "1004". Neither dropping them into the chest nor dragging planks onto
    // them may swap the two, as either would put something into the chest.
    Drag("Pockets", 0, "Contents", 0);
    Drag("Contents", 0, "Pockets", 0);
    EXPECT_EQ(CountIn(*loot, PLANK), 3);

    // The chest's slot views are the hero's by now.
    Drag("Pockets", 0, "Pockets", 1);
    EXPECT_FALSE(ItemSlotExtension::AnyItem(*Pockets().GetItemSlots()[0]));
    Drag("Pockets", 1, "Pockets", 0);
    EXPECT_TRUE(ItemSlotExtension::AnyItem(*Pockets().GetItemSlots()[0]));

    // Doubling turns 3 planks into 6 and 1 rope into 2, and lifts the ban on putting things in.
    driver->TapNode("Double");
    WatchAdvertisement();
    EXPECT_FALSE(Has("Double"));
    // The drag refused before now swaps: 6 planks go to the hero and his 5 things take their slot
    // in the chest.
    Drag("Contents", 0, "Pockets", 0);
    EXPECT_EQ(Carried(PLANK), 6);
    EXPECT_EQ(CountIn(*loot, "1004"), 5);
    EXPECT_EQ(CountIn(*loot, ROPE), 2);

    driver->TapNode("TakeAll");
    EXPECT_EQ(Carried(ROPE), 2);
    EXPECT_FALSE(chest.HasItems());
}

TEST_F(ContainerWindows, ACollectorOpensOnlyWithEverythingThatItAsksFor) {
    LandOnBareIsland([](Island& island) {
        AddCollector(island, "Idol", {0, 0}, "2019").canActivateForAd = true;
    });
    auto& idol = ObjectNamed<CollectorSceneObject>("Idol");
    const auto& demands = idol.GetIngredients();
    // Meets the first demand alone; the idol must stay as it is while the others are open.
    Give(demands.front().item->bexelId.c_str(), demands.front().count);
    InspectInBothLanguages("collector", WindowType::Collector, &idol);
    driver->Tap(FindMiddleAt("Give").value());
    EXPECT_EQ(idol.GetState(), SceneObjectState::Normal);

    // Gives every demand in full, the first one a second time, so the offering must also work with
    // more than is asked.
    for (const models::Ingredient& demand : demands) {
        Give(demand.item->bexelId.c_str(), demand.count);
    }
    Open(WindowType::Collector, &idol);
    driver->TapNode("Give");
    EXPECT_EQ(idol.GetState(), SceneObjectState::Collected);
    EXPECT_FALSE(GUIManager::GetInstance()->IsAnyOpened());
}

TEST_F(ContainerWindows, AWareIsSoldOnceAndArrivesInTheMail) {
    LandOnBareIsland([](Island& island) { AddVendingMachine(island, "Trader", {0, 0}, "6900"); });
    auto& trader = ObjectNamed<VendingMachineSceneObject>("Trader");
    trader.Interact();
    driver->Wait(0.5);
    EXPECT_TRUE(Shows("0/1"));
    // The price is 1 and no pearl is carried, so this tap must send nothing to the mailbox.
    driver->TapNode("Buy");
    EXPECT_EQ(InjectHelper::GetMailBoxController()->GetItemsCount(), 0);

    Give(PEARL, 3);
    driver->TapNode("Buy");
    InspectInBothLanguages("vending", WindowType::VendingMachine, &trader);
    // A second tap on a ware already bought. Of 3 pearls one was paid, so 2 left proves that it
    // cost nothing.
    driver->Tap(FindMiddleAt("Buy").value());
    EXPECT_EQ(Carried(PEARL), 2);
    EXPECT_TRUE(Has("Sold"));

    driver->TapNode("Close");
    driver->TapNode("SideMenu/Mail");
    driver->TapNode("Take");
    EXPECT_EQ(Carried(LOCKPICK), 2);
    EXPECT_TRUE(Has("NoMail"));
    Inspect("mail-empty");
}

TEST_F(ContainerWindows, TheVaultsIdolTakesAnAdvertisementInPlaceOfItsOffering) {
    Land("IslandGullCave");
    auto& idol = ObjectNamed<CollectorSceneObject>("VaultIdol");
    Approach(idol.GetNode());
    driver->TapNode("InteractionButtonBeh");
    driver->TapNode("Watch");
    // The tap merely starts the advert; the idol may open once it has been watched, not before.
    EXPECT_EQ(idol.GetState(), SceneObjectState::Normal);
    WatchAdvertisement();
    EXPECT_EQ(idol.GetState(), SceneObjectState::Collected);
    EXPECT_FALSE(GUIManager::GetInstance()->IsAnyOpened());
}

TEST_F(ContainerWindows, ABundleWaitsForRoomAndIsThenTakenByHand) {
    constexpr const char* COAL = "428";
    LandOnBareIsland([](Island& island) { AddGroundLoot(island, "Bundle", {0, 0}, "2013"); });
    const SceneObjectBeh& bundle = ObjectNamed("Bundle");
    const std::string name = BackendLocalization::Get("OBJECT_BUNDLE");
    FillPockets();
    Approach(bundle.GetNode());
    // Coming near is not enough while the pockets are full: the bundle stays, with its name on
    // show.
    EXPECT_EQ(bundle.GetState(), SceneObjectState::Normal);
    EXPECT_TRUE(Shows(name));

    // Makes room without touching the bundle, which then still waits for the tap on its button.
    Inventory().TakeItems(Item("1004"), 80);
    driver->TapNode("InteractionButtonBeh");
    driver->Wait(1.5);
    EXPECT_GE(Carried(COAL), 2);
    EXPECT_FALSE(bundle.GetNode().IsActiveSelf());
    EXPECT_FALSE(Shows(name));
}

TEST_F(ContainerWindows, WithFullPocketsTakeAllSaysSoAndThenOpensTheChest) {
    Land();
    auto& crate = ObjectNamed<ChestSceneObject>("ShellBeachCrate");
    FillPockets();
    Approach(crate.GetNode());
    driver->TapNode("SearchButton");
    ASSERT_TRUE(driver->WaitUntil([] { return Has("TakeAllButton"); }, 6));
    driver->TapNode("TakeAllButton");
    EXPECT_TRUE(driver->WaitUntil([] { return Shows("No room!"); }, 6));
    EXPECT_TRUE(crate.HasItems());
    // The first tap told of the lack of room and left the loot alone; the second opens the chest,
    // so that the player can choose what to swap.
    driver->TapNode("TakeAllButton");
    EXPECT_TRUE(driver->WaitUntil([] { return Has("WinChest"); }, 2));
}

} // namespace

} // namespace tide
