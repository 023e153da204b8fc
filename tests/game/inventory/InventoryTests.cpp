/*
 * Checks the inventory rules by running them on the services and game data that the shared fixture
 * starts: picking up, moving, wearing, paying, using, dying and mail. A test lays out slots with
 * Put, which writes a stack straight into a slot and reports nothing, then acts through the
 * controllers and events. Results are read from the slots and counts, and from pickUps, where the
 * fixture gathers the reported pick-ups in order. A tool's count is its remaining durability, so a
 * single spear may stand as a stack of 50.
 */
#include "RaftServices.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/MailEvents.h"
#include "game/core/events/ProductionEvents.h"
#include "game/core/messages/ItemMessages.h"
#include "game/data/models/world/IslandModel.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/inventory/InventoryManager.h"
#include "game/raft/inventory/UseController.h"
#include "game/services/mail/MailBoxController.h"

namespace tide {
namespace {

using namespace ids;
using testing::ElementsAre;
using testing::IsEmpty;
using InventoryTest = RaftServicesTest;

TEST_F(InventoryTest, APickUpMergesThenPlacesAndKeepsWhatFindsNoRoom) {
    Put(Pocket(3), PLANK, 48);
    FillPockets();
    Items().RemoveItem(Pocket(0));

    // Passed by reference and handed back as what was left over: 2 of the 60 planks top up the 48
    // in Pocket(3), 50 fill the emptied Pocket(0), and 8 remain.
    int amount = 60;
    EXPECT_EQ(Items().PickUpItem(Model(PLANK), amount), InventoryError::InventoryIsFullButPickedUpSomeItems);
    EXPECT_EQ(amount, 8);
    EXPECT_EQ(Items().PickUpItem(Model(PLANK), amount), InventoryError::InventoryIsFull);
    EXPECT_EQ(Items().PickUpItem(nullptr, amount), InventoryError::CustomError);
    // Merging comes before starting a new stack, and each slot that receives something is reported
    // by itself. The two failed calls add no report.
    EXPECT_THAT(pickUps, ElementsAre(PickUp{PLANK, 2}, PickUp{PLANK, 50}));
}

/// A roll is judged as a pick-up would place it, one stack after another: stacks that each fit alone may not
/// fit together, and what merges, is worn or bursts needs no free slot. The trial moves nothing.
TEST_F(InventoryTest, WhatARollWouldLeaveBehindIsFoundAsItsStacksWouldBePlaced) {
    Put(Pocket(3), PLANK, 48);
    FillPockets();
    Items().RemoveItem(Pocket(0));
    // Each row pairs a roll with what it should leave. There is room for 2 planks in Pocket(3) and
    // for one stack in Pocket(0), so 52 planks fit and 53 leave 1. Of 30 and 23, the first stack
    // is split into 2 and 28, and the second then finds room for 22. Gold, the spear and the
    // barrel leave the empty pocket to the stone, but coal after stone finds none.
    const std::vector<std::pair<std::vector<PickUp>, std::vector<PickUp>>> rolls{
        {{{PLANK, 2}}, {}},
        {{{PLANK, 52}}, {}},
        {{{PLANK, 53}}, {{PLANK, 1}}},
        {{{PLANK, 30}, {PLANK, 23}}, {{PLANK, 1}}},
        {{{PLANK, 2}, {STONE, 40}, {GOLD, 9}}, {}},
        {{{STONE, 40}, {COAL, 1}}, {{COAL, 1}}},
        {{{SPEAR, 50}, {STONE, 40}}, {}},
        {{{BARREL, 1}, {STONE, 40}}, {}},
    };
    for (const auto& [roll, leftBehind] : rolls) {
        std::vector<InventoryController::SharedStack> stacks;
        for (const auto& [item, count] : roll) {
            stacks.push_back(ItemInSlotExtension::Create(Model(item), count));
        }
        std::vector<PickUp> found;
        for (const auto& stack : Items().FindWhatFindsNoRoom(stacks)) {
            found.emplace_back(std::stoi(stack->GetItem()->bexelId), stack->GetCount());
        }
        EXPECT_EQ(found, leftBehind) << testing::PrintToString(roll);
    }
    // If a trial moved anything, each later row would start from what the row before it had left.
    EXPECT_FALSE(ItemSlotExtension::AnyItem(Pocket(0)));
    EXPECT_EQ(Carried(PLANK), 48);
}

/// A roll with no room for all of it is refused whole, so the feed names all of it, each item once with its
/// total: naming only what the trial placed last would tell of a free slot that it alone would fill. A slot
/// emptied by a price paid from it is room at once.
TEST_F(InventoryTest, ARollRefusedWholeIsNamedWholeAsLeftBehind) {
    FillPockets();
    Put(Pocket(4), PLANK, 7);
    // The price takes the whole stack in Pocket(4), which becomes the one free slot that the rolls
    // compete for.
    ASSERT_TRUE(Items().TryToTakeResources(models::Ingredient(Model(PLANK), 7)));
    std::vector<PickUp> leftBehind;
    GlobalEvents::Inventory().ItemNotPickedUp.Add({this, [&](const models::ItemModel* item, int count) {
                                                       leftBehind.emplace_back(std::stoi(item->bexelId),
                                                                               count);
                                                   }});
    // The second list is what the feed should name, in order of first appearance; an empty one
    // means that the roll fits. Coal could take the free slot, yet it is named along with the
    // stone. The two stacks of 30 planks exceed one stack of 50 and are named as one entry of 60.
    const std::vector<std::pair<std::vector<PickUp>, std::vector<PickUp>>> rolls{
        {{{COAL, 2}, {STONE, 2}}, {{COAL, 2}, {STONE, 2}}},
        {{{PLANK, 30}, {COAL, 1}, {PLANK, 30}}, {{PLANK, 60}, {COAL, 1}}},
        {{{COAL, 2}, {BARREL, 1}}, {}},
        {{{STONE, 2}}, {}},
    };
    for (const auto& [roll, named] : rolls) {
        std::vector<InventoryController::SharedStack> stacks;
        for (const auto& [item, count] : roll) {
            stacks.push_back(ItemInSlotExtension::Create(Model(item), count));
        }
        // The listener keeps appending, so the names from the previous roll must go first.
        leftBehind.clear();
        EXPECT_EQ(Items().CheckRoomFor(stacks), named.empty()) << testing::PrintToString(roll);
        EXPECT_EQ(leftBehind, named) << testing::PrintToString(roll);
    }
    EXPECT_FALSE(ItemSlotExtension::AnyItem(Pocket(4)));
}

TEST_F(InventoryTest, BarrelsBurstAndAreNeverStored) {
    EXPECT_EQ(Give(BARREL, 3), InventoryError::None);
    EXPECT_EQ(Carried(BARREL), 0);
    // The projection compares the item of each report, so this counts three reports of gold, one
    // for each barrel, and not an amount of gold.
    EXPECT_EQ(std::ranges::count(pickUps, int{GOLD}, &PickUp::first), 3);

    FillPockets();
    Items().TakeItems(Model(GOLD), Carried(GOLD));
    std::vector<InventoryError> results;
    // With every pocket full, a barrel's other contents may find no room while its gold still
    // does. At least one try in twenty must end as a partial pick-up, and none as a full refusal.
    for (int i = 0; i < 20; ++i) {
        results.push_back(Give(BARREL, 1));
    }
    EXPECT_THAT(results, testing::Contains(InventoryError::InventoryIsFullButPickedUpSomeItems));
    EXPECT_THAT(results, testing::Not(testing::Contains(InventoryError::InventoryIsFull)))
        << "gold always fits";
}

TEST_F(InventoryTest, EquippingOnPickUpReportsOneToolAndOnlyWhenAsked) {
    int durability = 50;
    Items().PickUpItem(Model(SPEAR), durability, {}, /*notify=*/false);
    EXPECT_THAT(pickUps, IsEmpty());

    // Frees the weapon slot so that the next spear is put on too. It is reported as 1, one tool,
    // while the worn stack keeps its durability of 50.
    Items().RemoveItem(Worn(SlotType::Weapon));
    Give(SPEAR, 50);
    EXPECT_THAT(pickUps, ElementsAre(PickUp{SPEAR, 1}));
    EXPECT_EQ(Items().GetEquippedTool()->GetCount(), 50);
}

TEST_F(InventoryTest, ALargerBagIsPutOnAndNoBagVanishes) {
    Give(LEAF_PACK, 1);
    // The slots of a worn bag are added to the 15 pockets, here 15 + 5 = 20. The sea bag's 15 then
    // replace those 5, which gives 30 and not 35.
    EXPECT_EQ(Items().GetTotalInventorySize(), POCKET_COUNT + 5);
    Give(SEA_BAG, 3);
    EXPECT_EQ(Items().GetTotalInventorySize(), POCKET_COUNT + 15);
    // The worn bag is counted as carried: one of the three is worn, the other two lie in slots,
    // and so does the leaf pack that was displaced.
    EXPECT_EQ(Carried(SEA_BAG), 3);
    EXPECT_EQ(Carried(LEAF_PACK), 1);
}

TEST_F(InventoryTest, ABagComesOffOnlyWhenItsContentsStillFit) {
    Give(SEA_BAG, 1);
    records::ItemSlot& bagSlot = Worn(SlotType::Bag);
    // Six spears go into slots 9 to 14, past the end of a leaf pack with its 5 slots. An exchange
    // of bags must therefore find them new places, and six do not fit into five.
    for (int index = 9; index < 15; ++index) {
        Put(*Hero().GetBag().GetItemSlots()[index], SPEAR, 5);
    }
    Put(Pocket(1), LEAF_PACK, 1);
    EXPECT_EQ(Items().MoveItemToAnotherSlot(bagSlot, Pocket(0)), InventoryError::CustomError);
    EXPECT_EQ(Items().MoveItemToAnotherSlot(Pocket(1), bagSlot), InventoryError::CustomError);
    EXPECT_EQ(Items().RemoveItem(bagSlot), InventoryError::NotEmpty);

    // Five spears remain, just as many as the leaf pack has slots, so the same exchange now
    // succeeds.
    Items().RemoveItem(*Hero().GetBag().GetItemSlots()[9]);
    EXPECT_EQ(Items().MoveItemToAnotherSlot(Pocket(1), bagSlot), InventoryError::None);
    EXPECT_EQ(Hero().GetBag().GetItemSlots().GetCount(), 5);
    // A tool counts as one whatever its durability: five spears of 5 make 5, not 25.
    EXPECT_EQ(Carried(SPEAR), 5);
}

TEST_F(InventoryTest, AMoveReportsOnlyWhatArrivedFromOutside) {
    auto& stored = Storage(*Build(BOX, {0, 0})).GetItemSlots();
    // The pocket takes 3 to reach 50 and leaves 7 in the box. Later 43 of the pocket's 50 planks
    // top the box up again, and the 7 left behind are exchanged for the spear. Only the first and
    // the last move bring something in from the box, so only they are reported.
    Put(*stored[0], PLANK, 10);
    Put(Pocket(0), PLANK, 47);
    Items().MoveItemToAnotherSlot(*stored[0], Pocket(0)); // Three fit.
    Items().MoveItemToAnotherSlot(*stored[0], Pocket(0)); // None does.
    Items().MoveItemToAnotherSlot(*stored[1], Pocket(0)); // Refused: nothing to move.
    Items().MoveItemToAnotherSlot(Pocket(0), Pocket(1));
    Items().MoveItemToAnotherSlot(Pocket(1), *stored[0]);                 // Part of it leaves.
    Items().MoveItemToAnotherSlot(Pocket(1), Put(*stored[2], SPEAR, 30)); // An exchange.
    EXPECT_THAT(pickUps, ElementsAre(PickUp{PLANK, 3}, PickUp{SPEAR, 1}));
}

TEST_F(InventoryTest, GoldAndBlueprintsNeverStayInAPocket) {
    Items().TakeItems(Model(GOLD), Carried(GOLD));
    auto& stored = Storage(*Build(BOX, {0, 0})).GetItemSlots();
    // Put returns the slot it filled, so the layout and the move fit into one call. The blueprint
    // can reuse stored[0] because the gold has left it.
    Items().MoveItemToAnotherSlot(Put(*stored[0], GOLD, 7), Pocket(0));
    Items().MoveItemToAnotherSlot(Put(*stored[0], STILL_BLUEPRINT, 1), Pocket(0));

    // Both were aimed at Pocket(0), yet no pocket is occupied: the gold is counted elsewhere, and
    // the blueprint is used up on arrival and opens its research.
    EXPECT_EQ(Items().GetEmptySlotsCount(), POCKET_COUNT);
    EXPECT_EQ(Items().GetItemAmount(Model(GOLD)), 7);
    EXPECT_TRUE(Production().IsResearchAvailable(Research(STILL)));
    EXPECT_THAT(pickUps, ElementsAre(PickUp{GOLD, 7}, PickUp{STILL_BLUEPRINT, 1}));
}

TEST_F(InventoryTest, BlueprintsAndChartsUseThemselvesAndAreReportedOnce) {
    std::vector<const models::ResearchModel*> acquired;
    GlobalEvents::Inventory().BlueprintAcquired.Add(
        {this, [&](auto research, bool) { acquired.push_back(research); }});
    // With no pocket free, the items can be accepted only if using them needs no slot.
    FillPockets();
    for (const Item item : {STILL_BLUEPRINT, BOW_BLUEPRINT, SCORCH_CHART}) {
        EXPECT_EQ(Give(item, 1), InventoryError::None);
    }
    EXPECT_THAT(pickUps,
                ElementsAre(PickUp{STILL_BLUEPRINT, 1}, PickUp{BOW_BLUEPRINT, 1}, PickUp{SCORCH_CHART, 1}));
    // A blueprint with a research behind it raises BlueprintAcquired. The bow's teaches its recipe
    // directly and, while it is new, raises no such event.
    EXPECT_THAT(acquired, ElementsAre(Research(STILL))) << "the bow needs no research";
    EXPECT_TRUE(Production().IsRecipeAvailable(Recipe(MAKE_BOW)));
    EXPECT_EQ(Get<GameProfile>().GetLocation().GetAvailableLocations().GetCount(), 2);
}

TEST_F(InventoryTest, AKnownBlueprintIsAnnouncedAsACopyEvenWhenItNeedsNoResearch) {
    std::vector<std::pair<const models::ResearchModel*, bool>> acquired;
    std::vector<const models::RecipeModel*> learned;
    GlobalEvents::Inventory().BlueprintAcquired.Add(
        {this, [&](auto research, bool isNew) { acquired.emplace_back(research, isNew); }});
    GlobalEvents::Production().NewRecipeReceived.Add({this, [&](auto recipe) { learned.push_back(recipe); }});
    FillPockets();
    ASSERT_EQ(Give(BOW_BLUEPRINT, 1), InventoryError::None);
    ASSERT_EQ(Give(BOW_BLUEPRINT, 1), InventoryError::None);

    EXPECT_THAT(learned, ElementsAre(Recipe(MAKE_BOW))) << "only the first copy teaches the bow";
    const auto* bow = DataEditor::GetModelByBexelId<models::ResearchModel>("1910");
    // The second copy does raise BlueprintAcquired, with isNew false, and names the bow's research
    // although the recipe was learned without it. Naming it must not open that research.
    EXPECT_THAT(acquired, ElementsAre(std::pair{bow, false}));
    EXPECT_FALSE(Production().IsResearchAvailable(bow));
}

TEST_F(InventoryTest, PricesAreAddedUpAndStoragesPayLastAndOnlyOnTheRaft) {
    records::Inventory& box = Storage(*Build(BOX, {0, 0}));
    Put(*box.GetItemSlots()[0], PLANK, 5);
    Give(PLANK, 3);
    // Both prices ask for the same item. The 8 planks at hand cover 5 or 4 but not the sum of 9,
    // so checking each price by itself would wrongly accept them.
    const std::vector<models::Ingredient> tooMuch{{Model(PLANK), 5}, {Model(PLANK), 4}};
    EXPECT_FALSE(Items().TryToTakeResources(tooMuch));
    // A price of 4 takes the 3 carried planks first and then 1 from the box, which keeps 4.
    EXPECT_TRUE(Items().TryToTakeResources(tooMuch.back()));
    EXPECT_EQ(Carried(PLANK), 0);
    EXPECT_EQ(Count(box, PLANK), 4);

    models::IslandModel island;
    Get<GameProfile>().GetVisitedIslands().SetCurrentIsland(&island);
    // With an island set as current the box cannot pay even a single plank, although the total for
    // production still includes its 4.
    EXPECT_FALSE(Items().IsResourceEnough({Model(PLANK), 1}));
    EXPECT_EQ(Production().GetTotalItemsCountInInventoriesAndStorage(Model(PLANK)), 4);
    // A callback that returns true makes any price count as met, and nothing is taken for it: 9
    // planks are granted while the box still holds its 4.
    Items().SetSomeStuff([](const models::Ingredient&, const records::Inventory*) { return true; });
    EXPECT_TRUE(Items().TryToTakeResources(tooMuch));
    EXPECT_EQ(Count(box, PLANK), 4);
    // The model is a local of this test, and the fixture still quits and saves after it is gone,
    // so the profile must let go of it here.
    Get<GameProfile>().GetVisitedIslands().SetCurrentIsland(nullptr);
}

TEST_F(InventoryTest, EnergyIsSpentByThrowsAndBoughtBackWithGold) {
    for (int i = 0; i < 10; ++i) {
        Items().ActionStarted(ItemType::Hook);
    }
    EXPECT_EQ(Items().GetEnergyToAdd(), 10);
    // The price has to be read while the 10 energy is still missing, because the purchase changes
    // what there is to refill.
    const int goldAfter = Carried(GOLD) - Items().GetRefillEnergyCost();
    EXPECT_TRUE(Items().BuyEnergy());
    EXPECT_EQ(Items().GetEnergyToAdd(), 0);
    EXPECT_EQ(Carried(GOLD), goldAfter);

    Items().TakeItems(Model(ENERGY), 100);
    // A refused purchase must cost nothing, so the gold is compared with the same amount as
    // before.
    EXPECT_FALSE(Items().BuyEnergy());
    EXPECT_EQ(Carried(GOLD), goldAfter);
}

TEST_F(InventoryTest, TheMostWornToolOfTheFirstInventoryThatHasOneIsChosen) {
    Give(LEAF_PACK, 1);
    Put(*Hero().GetBag().GetItemSlots()[0], SCRAP_AXE, 2);
    Put(Pocket(0), SCRAP_AXE, 10);
    Put(Pocket(1), IRON_AXE, 4);
    // The axe in the bag is the most worn at 2, but the pockets are searched first, and there 4 is
    // lower than 10. Comparing addresses shows that the very stack in the slot is returned and not
    // a copy.
    EXPECT_EQ(Items().GetMiningItem(ItemType::FellingAxe).get(), &Pocket(1).GetItemInSlot());
    EXPECT_EQ(Items().GetMiningItem(ItemType::Shovel), nullptr);
    EXPECT_EQ(Items().GetHookInfo().distance, 7);
}

TEST_F(InventoryTest, DeathOnTheRaftDropsAllButImportantItems) {
    Give(SPEAR, 50);
    Give(LEAF_PACK, 1);
    Give(PLANK, 7);
    Give(RUSTY_KEY, 1);
    GlobalEvents::Hero().PlayerDied.Invoke(true);
    GlobalEvents::Hero().PlayerDied.Invoke(false);

    // A reference to the live slots of the death bag, so the checks after the second death see
    // what became of it.
    const auto& dropped = Hero().GetDeathBag().GetInventory().GetItemSlots();
    ASSERT_EQ(dropped.GetCount(), 3);
    // The three stacks are the spear, the pack and the planks. Dropping costs the spear 15 of its
    // 50 durability, while the key stays with the hero.
    EXPECT_EQ(dropped[1]->GetItemInSlot().GetCount(), 35) << "the spear";
    EXPECT_EQ(Items().GetTotalItemsInInventoriesAndEquipped(), 1);
    EXPECT_EQ(Items().GetTotalInventorySize(), POCKET_COUNT);

    models::IslandModel unsafeIsland;
    Give(PLANK, 7);
    // A death on this island leaves no bag behind: the new planks are gone, and so are the stacks
    // dropped earlier. The key is kept even here.
    Items().MoveItemsAfterDeath(&unsafeIsland);
    EXPECT_TRUE(dropped.IsEmpty());
    EXPECT_EQ(Carried(PLANK), 0);
    EXPECT_EQ(Carried(RUSTY_KEY), 1);
}

TEST_F(InventoryTest, ASavedCountOfWornStacksBelowNoneCountsNone) {
    Give(PLANK, 7);
    Give(LEAF_PACK, 1);
    Items().CreateDeathBag();
    records::DeathBag& bag = Hero().GetDeathBag();
    ASSERT_EQ(bag.GetInventory().GetItemSlots().GetCount(), 2);
    // Taken as an unsigned size, -1 would become a huge number of stacks. It has to yield none,
    // although the bag holds two.
    bag.SetWornCount(-1);
    EXPECT_EQ(Items().TakeWornFromDeathBag(bag.GetInventory()).size(), 0U);
}

TEST_F(InventoryTest, ImportantItemsThatLoseTheirBagGoByMail) {
    Give(LEAF_PACK, 1);
    // The pack raises the slots to 20 and each key fills one, so all 17 are held at first. Without
    // the pack 15 pockets remain, and the other 2 keys are mailed.
    Give(RUSTY_KEY, POCKET_COUNT + 2);
    Items().CreateDeathBag();
    EXPECT_EQ(Carried(RUSTY_KEY), POCKET_COUNT);
    EXPECT_EQ(Count(Get<GameProfile>().GetMailBox(), RUSTY_KEY), 2);
}

TEST_F(InventoryTest, AnImportantItemGoesIntoNoChestAshoreButIntoABox) {
    // Stands on its own and belongs to no construction on the raft, unlike the box built further
    // down.
    const auto chest = InventoryExtension::Create();
    chest->GetItemSlots().Add(ItemSlotExtension::Create(SlotType::None));
    chest->GetItemSlots().Add(ItemSlotExtension::Create(SlotType::None));
    records::ItemSlot& ashore = *chest->GetItemSlots()[0];
    Put(Pocket(0), ids::RUSTY_KEY, 1);
    Put(Pocket(1), ids::PLANK, 5);

    EXPECT_EQ(Items().MoveItemToAnotherSlot(Pocket(0), ashore), InventoryError::CantPutItemIntoThisSlot);
    EXPECT_EQ(Items().MoveItemToAnotherSlot(Pocket(1), ashore), InventoryError::None);
    // The chest slot now holds the planks and Pocket(0) the key, so this move would swap them and
    // carry the key into the chest by the back door.
    EXPECT_EQ(Items().MoveItemToAnotherSlot(ashore, Pocket(0)), InventoryError::CantPutItemIntoThisSlot)
        << "nor by an exchange";
    EXPECT_EQ(Carried(ids::RUSTY_KEY), 1);

    Put(*chest->GetItemSlots()[1], ids::RUSTY_KEY, 1);
    EXPECT_EQ(Items().MoveItemToAnotherSlot(*chest->GetItemSlots()[1], Pocket(2)), InventoryError::None)
        << "one found in a chest is taken";
    const auto box = Build(ids::BOX, {1, 1});
    EXPECT_EQ(Items().MoveItemToAnotherSlot(Pocket(0), *Storage(*box).GetItemSlots()[0]),
              InventoryError::None);
}

TEST_F(InventoryTest, MailKeepsWhatDoesNotFitAcrossARestart) {
    Get<MailBoxController>().AddItem(Model(PLANK), 70);
    Get<MailBoxController>().AddItem(Model(PLANK), 1);
    FillPockets();
    Items().RemoveItem(Pocket(0));
    // One pocket is free, so 50 of the 70 planks leave and the entry keeps 20. The single plank
    // sent afterwards is an entry of its own and is not merged into the first.
    EXPECT_EQ(Get<MailBoxController>().TakeItem(*Get<MailBoxController>().GetAllMail()[0]),
              InventoryError::InventoryIsFullButPickedUpSomeItems);
    Restart(0);

    // Services and listeners last for one run of the engine, so the controller is resolved again
    // and the listener added after the restart.
    auto& mail = Get<MailBoxController>();
    std::vector<int> counts;
    GlobalEvents::Mail().ItemsCountChanged.Add({this, [&](int count) { counts.push_back(count); }});
    const auto entry = mail.GetAllMail()[0];
    EXPECT_EQ(entry->GetItemInSlot().GetCount(), 20);
    Items().RemoveItem(Pocket(1));
    EXPECT_EQ(mail.TakeItem(*entry), InventoryError::None);
    EXPECT_EQ(mail.TakeItem(*entry), InventoryError::NoItem);
    Items().RemoveItem(*mail.GetAllMail()[0]);
    EXPECT_TRUE(mail.GetAllMail().IsEmpty());
    // These are numbers of entries, not of planks: 1 once the first entry is emptied, 0 once the
    // second is removed.
    EXPECT_THAT(counts, ElementsAre(1, 0));
}

TEST_F(InventoryTest, FoodIsKeptWhenNotNeededAndTimedFoodWorksInDoses) {
    auto& statuses = Get<StatusController>();
    records::ItemInSlot& chowder = Put(Pocket(0), CHOWDER, 2).GetItemInSlot();
    Get<UseController>().UseItem(chowder);
    EXPECT_EQ(chowder.GetCount(), 2);

    std::vector<int> doses;
    GlobalEvents::Hero().PlayerChangedStatus.Add({this, [&](HeroStatType type, int value) {
                                                      if (type == HeroStatType::Food) {
                                                          doses.push_back(value);
                                                      }
                                                  }});
    // Makes room for the whole meal, 20 doses of 3 or 60 in all, so that no dose is cut short.
    // This loss itself does not appear in doses.
    statuses.ChangeStatus(HeroStatType::Food, -70, {});
    Get<UseController>().UseItem(chowder);
    EXPECT_EQ(chowder.GetCount(), 1);
    // The first dose comes with the use itself, the rest while the frames run.
    EXPECT_EQ(doses.size(), 1u);
    RunFrames(130, 0.1);
    // The parentheses matter: this is twenty elements of 3, whereas braces would make a vector of
    // the two elements 20 and 3.
    EXPECT_EQ(doses, std::vector(20, 3));
}

TEST_F(InventoryTest, TheManagerServesGrabsUsesAndDiscardsUntilDisposed) {
    const auto manager = GetContainer().Make<InventoryManager>();
    manager->Initialize();
    int received = 0;
    GlobalEvents::General().NewFloatingItemWasReceived.Add(
        {this, [&](auto, int count) { received += count; }});
    Put(Pocket(0), PLANK, 49);
    Put(Pocket(1), SPEAR, 9);
    FillPockets();
    const auto loot = ItemInSlotExtension::Create(Model(PLANK), 3);
    MessageHub::Publish<FloatingLootGrabbed>(this, loot);
    // Pocket(0) has room for 1 plank beside its 49 and the other pockets are taken, so 1 of the 3
    // is received.
    EXPECT_EQ(received, 1);

    GlobalEvents::Inventory().UseItem.Invoke(Pocket(1).Share());
    EXPECT_TRUE(Items().IsEquippedSlot(Model(SPEAR)));
    MessageHub::Publish<DiscardItemClicked>(this, Pocket(0).Share());
    // Wearing the spear emptied Pocket(1), and the discard emptied Pocket(0).
    EXPECT_EQ(Items().GetEmptySlotsCount(), 2);

    manager->Dispose();
    // Two pockets are free and could take the loot, so finding no planks shows that the disposed
    // manager no longer listens.
    MessageHub::Publish<FloatingLootGrabbed>(this, loot);
    EXPECT_EQ(Carried(PLANK), 0);
}

} // namespace
} // namespace tide
