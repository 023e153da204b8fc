/*
 * Plays through landings on islands and checks how chests, palms, levers, gates and hazards behave
 * and what they remember. The fixture adds to IslandScenario a way to offer a search and a way to
 * fill the pockets. A test lands on a finished island or builds a bare one, finds objects by name
 * and acts on them through keys, taps, direct calls or global events. The driver then lets frames
 * or seconds pass before the test reads the objects, the profile and the interface. After a
 * leaving or a relaunch, objects are looked up by name again instead of being reused.
 */
#include "content/islands/kit/Containers.h"
#include "content/islands/kit/Mechanisms.h"
#include "content/islands/kit/Scenery.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/IslandEvents.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/records/Production.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/player/statuses/StatusController.h"
#include "game/ui/hud/search/SearchWidget_LockedState.h"
#include "game/world/containers/BreakInController.h"
#include "game/world/containers/ChestSceneObject.h"
#include "game/world/containers/DroppedLootObject.h"
#include "game/world/resources/ResourcesSceneObject.h"
#include "scenarios/world/IslandScenario.h"

namespace tide {

using enum SceneObjectState;

namespace {

// Item ids as the content names them, passed to Item, Give and Carried; a change of id in the
// content has to be followed here.
constexpr const char* AXE = "1037";
constexpr const char* PLANK = "4";
constexpr const char* SHOVEL = "1041";
constexpr const char* BOILER = "1064";

/// Shell Beach as it is, or a bare island of the test's own under the same saved record.
class IslandObjects : public IslandScenario {
protected:
    // Raises the event by hand, so the hero need not walk up to the object, then runs two frames
    // so that the search widget can answer before the caller taps it.
    void Offer(ISearchableSceneObject& object) {
        GlobalEvents::Hero().ReadyToBreakIn.Invoke(object, true);
        driver->RunFrames(2);
    }

    /// Every free place in the pockets and the bag takes a full stack of something that no island gives.
    static void FillPockets() {
        // Only empty places are filled. A stack already there keeps its count, so tools given
        // beforehand stay usable, and a partly filled stack may still have room for more of its
        // own item.
        const records::Hero& hero = GameData::GetGameProgress()->GetHero();
        for (const records::Inventory* inventory : {&hero.GetInventory(), &hero.GetBag()}) {
            for (const auto& slot : inventory->GetItemSlots()) {
                if (!ItemSlotExtension::AnyItem(*slot)) {
                    ItemInSlotExtension::PutNewItemInSlot(slot->GetItemInSlot(), Item(FILLER),
                                                          Item(FILLER)->maxStack);
                }
            }
        }
    }

    // Must stay an item that the islands under test do not give, or loot could be counted together
    // with the filler.
    static constexpr const char* FILLER = "1004";
};

TEST_F(IslandObjects, ABushWobblesWhenTheHeroWalksIntoIt) {
    LandOnBareIsland([](Island& island) { island.Place(scenery::Bush(), {0, -4}); });
    const Ref<SceneNode> leaves = Scenes::FindNode("Static/Bush/Body");
    EXPECT_EQ(leaves->GetLocalScale(), Vec3(1));
    // The scale is read as soon as the key is released, with no wait between, because the wobble
    // is a passing movement.
    driver->HoldKey(Key::W, 0.6);
    EXPECT_NE(leaves->GetLocalScale(), Vec3(1));
}

} // namespace

/// A chest that holds more than its strip shows at once: the strip slides from its last tiles to its first,
/// and at either end shows only whole tiles, however many there are, none cut in half by its edge.
TEST_F(IslandObjects, TheFoundItemsStripCutsNoTileWhileItRestsWithAnyNumberOfItems) {
    Land();
    auto& chest = ObjectNamed<ChestSceneObject>("ShellBeachCrate");
    Approach(chest.GetNode());
    for (const int count : {4, 5, 6, 7, 9}) {
        // A fresh inventory for each count replaces the former one before the chest is opened and
        // offered, so the same crate serves for the whole series of counts.
        const auto loot = InventoryExtension::Create();
        for (int stack = 0; stack < count; ++stack) {
            const auto slot = ItemSlotExtension::Create(SlotType::None);
            ItemInSlotExtension::PutNewItemInSlot(slot->GetItemInSlot(), Item(PLANK), 1);
            loot->GetItemSlots().Add(slot);
        }
        chest.SetInventory(loot);
        chest.OpenChest();
        Offer(chest);
        // Laid out at its last tiles, and slid to its first.
        for (const double wait : {0.2, 1.5}) {
            // The waits add up: the first look comes 0.2 s after the offer, the second 1.5 s after
            // that, so about 1.7 s in all.
            driver->Wait(wait);
            const Rect strip =
                RectTransform::Of(*FindNodesAt("SearchWidget_OpenState").at(0)->FindDescendant("Viewport"))
                    .GetScreenRect();
            const std::vector<SceneNode*> tiles = FindNodesAt("Items/SearchWidgetItem");
            // Stops here if the widget still shows the tiles of the former count, as the checks
            // below would then measure the wrong strip.
            ASSERT_EQ(tiles.size(), static_cast<size_t>(count));
            for (SceneNode* tile : tiles) {
                const Rect rect = RectTransform::Of(*tile).GetScreenRect();
                const Rect shown = rect.Intersection(strip);
                // A tile passes if it lies wholly outside the strip or if its visible width is
                // within one pixel of its full width. A tile 100 px wide passes with 99 px showing
                // and fails with 60. Only the width is compared, as the strip slides sideways.
                EXPECT_TRUE(shown.IsEmpty() || shown.size.x >= rect.size.x - 1)
                    << count << " items, after " << wait << " s: a tile is cut to " << shown.size.x << " of "
                    << rect.size.x << " px";
            }
        }
    }
}

TEST_F(IslandObjects, AChestIsSearchedKeepsItsRestAndRefillsAfterTheReset) {
    Land();
    auto* chest = &ObjectNamed<ChestSceneObject>("chest_engineer");
    EXPECT_TRUE(Islands().IsAnyObjectInImportantState());
    // A direct Interact does not open an unsearched chest; it answers Locked, and the search has
    // to be run through the button below.
    EXPECT_EQ(chest->Interact(), InventoryError::Locked);
    Approach(chest->GetNode());
    driver->TapNode("InteractionButtonBeh");
    driver->Wait(2.5);
    ASSERT_EQ(chest->GetState(), Opened);
    // Takes a single item and leaves the rest, so that the next landing has something left to
    // find.
    driver->TapNode("Items/SearchWidgetItem");
    EXPECT_EQ(Carried(BOILER), 1);

    Leave();
    Land();
    // The pointer is set anew after the landing, as the one from the former visit must not be used
    // any longer.
    chest = &ObjectNamed<ChestSceneObject>("chest_engineer");
    EXPECT_FALSE(chest->IsInImportantState());
    // Read before the rest is taken, since the chest's gold goes to the profile and not to a slot
    // that Carried could count.
    const int gold = Profile().GetGold();
    Approach(chest->GetNode());
    driver->TapNode("TakeAllButton");
    EXPECT_EQ(chest->GetState(), Collected);
    EXPECT_GT(Profile().GetGold(), gold);

    Leave();
    // The time passes while the hero is off the island; the refill shows at the next landing, as
    // state Normal with items inside.
    driver->Away(300);
    Land();
    EXPECT_EQ(ObjectNamed("chest_engineer").GetState(), Normal);
    EXPECT_TRUE(ObjectNamed<ChestSceneObject>("chest_engineer").HasItems());
}

/// What an opened chest showed is what it holds after a relaunch and after the next landing alike, so that
/// quitting never rolls its loot again; one that was found empty stays empty.
TEST_F(IslandObjects, AnOpenedChestKeepsWhatItShowedAcrossARelaunchAndALanding) {
    const std::vector<std::string> chests{"ShellBeachCrate", "chest_engineer", "ShellBeachStrongbox"};
    Land();
    // As a roll that came up empty.
    ObjectNamed<ChestSceneObject>(chests[0]).SetInventory(InventoryExtension::Create());
    // Filled once, right after the opening, and never updated, so both passes below compare with
    // what was first shown and a slow drift between them would be noticed.
    std::map<std::string, std::vector<std::pair<std::string, int>>> shown;
    for (const std::string& name : chests) {
        auto& chest = ObjectNamed<ChestSceneObject>(name);
        // OpenChest returns false for the crate that was emptied above and true for the two that
        // hold loot.
        EXPECT_EQ(chest.OpenChest(), name != chests[0]) << name;
        shown[name] = ContentsOf(chest);
    }

    // The relaunch comes first, while the hero still stands on the island; the second pass then
    // leaves and lands in the ordinary way.
    for (const bool relaunch : {true, false}) {
        if (relaunch) {
            driver->Restart();
            AwaitHeroIn(SHELL_BEACH);
        } else {
            Leave();
            Land();
        }
        for (const std::string& name : chests) {
            EXPECT_EQ(ContentsOf(ObjectNamed<ChestSceneObject>(name)), shown[name])
                << name << (relaunch ? " after a relaunch" : " after landing again");
        }
    }
}

/// Only time that has passed restocks an island: a clock turned back, on the island or on the raft, leaves an
/// emptied crate empty, and so does the relaunch after a restock has begun the visit.
TEST_F(IslandObjects, AClockSetBackNeverRestocksAnIsland) {
    // Looks the crate up at each call, so it can be used on both sides of a relaunch or a landing.
    const auto crateState = [] { return ObjectNamed("ShellBeachCrate").GetState(); };
    const auto emptyCrate = [] {
        auto& crate = ObjectNamed<ChestSceneObject>("ShellBeachCrate");
        crate.OpenChest();
        crate.AutoCollectAllItems();
    };
    Land();
    emptyCrate();
    ASSERT_EQ(crateState(), Collected);
    // The argument shifts the clock in seconds: here the game comes back two minutes earlier than
    // it was quit.
    driver->Restart(-120);
    AwaitHeroIn(SHELL_BEACH);
    EXPECT_EQ(crateState(), Collected) << "relaunched on the island with the clock set back";

    Leave();
    // The hero has left before this relaunch, so the game resumes on the raft and the landing
    // itself has to judge the backward clock.
    driver->Restart(-86400);
    AwaitHeroIn("Raft");
    Land();
    EXPECT_EQ(crateState(), Collected) << "landed with the clock a day earlier than the leaving";

    Leave();
    // Three days forward outweigh the day and two minutes turned back, so the clock ends well past
    // the time of the leaving and a restock is due.
    driver->Away(3 * 86400);
    Land();
    ASSERT_EQ(crateState(), Normal) << "the restock once its time has passed";
    emptyCrate();
    // One minute forward is too little for another restock. The crate would be full again only if
    // the restock that began this visit were carried out a second time.
    driver->Restart(60);
    AwaitHeroIn(SHELL_BEACH);
    EXPECT_EQ(crateState(), Collected) << "relaunched during the visit that the restock began";
}

/// One blueprint popup stands for both, as a popup opened again takes the newer set-up; the feed names each.
TEST_F(IslandObjects, TwoBlueprintsFromOneChestAreBothLearntAndEachIsNamed) {
    const std::vector<const models::ItemModel*> blueprints{Item("1080"), Item("1081")};
    Land("IslandCinderKey");
    auto& chest = ObjectNamed<ChestSceneObject>("chest_captain");
    Offer(chest);
    driver->TapNode("SearchButton");
    driver->Wait(3.3);
    driver->TapNode("TakeAllButton");
    std::set<std::string> fed;
    // Feed entries come and go, so the feed is sampled 20 times at 0.25 s, five seconds in all,
    // and each name seen at any look is kept. The set folds repeated sightings into one.
    for (int look = 0; look < 20; ++look) {
        for (const SceneNode* name : FindNodesAt("PickUps/Entries/LootView/Name")) {
            fed.insert(name->GetComponent<Text>()->GetText());
        }
        driver->Wait(0.25);
    }

    const auto& learnt = Profile().GetProduction().GetResearches().GetAvailable();
    // Ends the loop as the research of the second blueprint, \"1081\", which is the one the shared
    // popup is expected to show.
    const models::ResearchModel* last = nullptr;
    for (const models::ItemModel* blueprint : blueprints) {
        const auto* action = ItemModelExtension::GetActionOfType<models::ItemActionResearch>(blueprint);
        // Stops before the dereference below if the blueprint carries no research action or the
        // action points to no research.
        ASSERT_TRUE(action && action->research);
        last = action->research.Get();
        // Compares the addresses of the models, so the learnt research has to be the very one that
        // the blueprint refers to.
        EXPECT_TRUE(std::ranges::any_of(learnt, [last](const auto& found) {
            return found->GetModel() == last;
        })) << blueprint->bexelId;
        EXPECT_TRUE(fed.contains(blueprint->name.GetValue())) << blueprint->bexelId;
    }
    EXPECT_EQ(FindNodesAt("NewBlueprintPopup/Frame/BaseItem/Name").at(0)->GetComponent<Text>()->GetText(),
              last->recipe->item->name.GetValue());
}

TEST_F(IslandObjects, ADoubledChestIsCollectedOnlyOnce) {
    Land();
    auto& crate = ObjectNamed<ChestSceneObject>("ShellBeachCrate");
    crate.OpenChest();
    // The handler holds its own share of the counter, so the counter lives as long as the handler
    // does. It is added after OpenChest, so the opening itself is not counted.
    const auto collections = std::make_shared<int>();
    GlobalEvents::Islands().ObjectInteraction.Add({this, [collections] { ++*collections; }});
    const int gold = InventoryExtension::GetItemsCount(*crate.GetInventory(), "134");

    crate.CollectItemsWithAd({});
    // The doubling does not have to be finished when CollectItemsWithAd returns; the offer's
    // disappearance marks that it has been done.
    ASSERT_TRUE(driver->WaitUntil([&] { return !crate.CanDoubleForAd(); }));
    EXPECT_EQ(InventoryExtension::GetItemsCount(*crate.GetInventory(), "134"), 2 * gold);
    EXPECT_TRUE(crate.AutoCollectAllItems());
    // Sets the state that the collecting has already reached. The count must stay at 1, so a
    // repeated Collected may not raise ObjectInteraction again.
    crate.ChestSetState(Collected);
    EXPECT_EQ(*collections, 1);
}

TEST_F(IslandObjects, AChestLeftBehindDoesNotDisturbTheNextSearch) {
    Land();
    auto& crate = ObjectNamed<ChestSceneObject>("ShellBeachCrate");
    auto& strongbox = ObjectNamed<ChestSceneObject>("ShellBeachStrongbox");
    // Two lockpicks, though one search needs one: the single one left at the end shows that the
    // strongbox took its own and that the crate cost nothing.
    Give("1061", 2);
    Offer(crate);
    // The second offer takes the place of the first, so the tap on SearchButton works on the
    // strongbox. The crate is then opened in the middle of that search and must not end it.
    Offer(strongbox);
    driver->TapNode("SearchButton");
    crate.OpenChest();
    driver->Wait(3.5);
    EXPECT_EQ(strongbox.GetState(), Opened);
    EXPECT_EQ(Carried("1061"), 1);
}

/// The offer to search is one control: a tap on its words or on its bar starts the search as one on its
/// face does.
TEST_F(IslandObjects, ATapAnywhereOnTheSearchOfferStartsTheSearch) {
    Land();
    auto& crate = ObjectNamed<ChestSceneObject>("ShellBeachCrate");
    // The widget has to be on screen before its component can be found; the reference taken next
    // is kept for the whole loop.
    Offer(crate);
    const auto& offer = *Scenes::FindComponent<SearchWidget_LockedState>();
    for (const SceneNode* part :
         {&offer.buttonImage->GetNode(), &offer.text->GetNode(), &offer.progressImage->GetNode()}) {
        // Offered anew for each part, because the end of the former pass withdrew the offer.
        Offer(crate);
        const std::optional<Vec2> middle = FindMiddle(*part);
        ASSERT_TRUE(middle) << part->GetPath();
        driver->Tap(*middle);
        driver->Wait(0.5);
        // A fill above zero half a second after the tap is the sign that the search is running;
        // the search need not finish.
        EXPECT_GT(offer.progressImage->GetFillAmount(), 0) << part->GetPath();
        // Withdraws the offer, which breaks off the running search, so that the next part starts
        // from an untouched bar.
        GlobalEvents::Hero().ReadyToBreakIn.Invoke(crate, false);
    }
}

/// A lockpick discarded while the lock is being worked opens nothing: the box stays shut and asks for one.
TEST_F(IslandObjects, ALockpickLostDuringTheBreakInLeavesTheBoxShut) {
    Land();
    auto& strongbox = ObjectNamed<ChestSceneObject>("ShellBeachStrongbox");
    Give("1061", 1);
    Offer(strongbox);
    driver->TapNode("SearchButton");
    driver->Wait(0.5);
    // Taken half a second into the search. The wait that follows brings the total to 4 s, longer
    // than the 3.5 s within which the same strongbox opens in the test above, so a search still
    // running would have shown itself.
    Inventory().TakeItems(Item("1061"), 1);
    driver->Wait(3.5);
    EXPECT_FALSE(strongbox.IsSearched());
    EXPECT_EQ(strongbox.GetState(), Normal);
}

TEST_F(IslandObjects, APalmFallsToAnAxeAndRemembersItsWounds) {
    Land();
    // Finds the palm at each use, since the relaunch in the middle of the test puts another object
    // in its place.
    const auto palm = []() -> auto& {
        return ObjectNamed<ResourcesSceneObject>("Palm");
    };
    // The 1.1 s let one swing land and end before the next tap.
    const auto chop = [&] {
        driver->TapNode("InteractionButtonBeh");
        driver->Wait(1.1);
    };
    Approach(palm().GetNode());
    EXPECT_TRUE(Monitor().IsInteractionObjectNear());
    EXPECT_EQ(palm().Interact(), InventoryError::NoItem);

    // For a tool the count is its remaining wear: 40 here, and 36 at the end after four blows.
    Give(AXE, 40);
    Approach(palm().GetNode());
    chop();
    driver->Restart();
    AwaitHeroIn(SHELL_BEACH);
    // The palm starts with 4, the one blow before the relaunch leaves 3, and that number has to
    // come back from the saved record.
    EXPECT_EQ(palm().GetCurrentHP(), 3);

    Approach(palm().GetNode());
    // One tap more than the three blows the palm can still take. The axe ends at 36 and not 35, so
    // the extra tap costs no wear.
    for (int hit = 0; hit < 4; ++hit) {
        chop();
    }
    driver->Wait(1);
    EXPECT_EQ(palm().GetState(), Collected);
    EXPECT_FALSE(palm().GetNode().FindDescendant("WholePalm")->IsActiveSelf());
    EXPECT_GE(Carried(PLANK), 6);
    EXPECT_EQ(Inventory().GetMiningItem(ItemType::FellingAxe)->GetCount(), 36);
}

/// With no room in the pockets for all that it would give, a palm takes no blow and a bundle is not taken:
/// each keeps its loot, the feed names what found no room beside the warning, and no blow wears the axe. The
/// same holds for a sand pit and the shovel. Once there is room, each gives all of it.
TEST_F(IslandObjects, LootWithNoRoomForAllOfItStaysWhereItCameFrom) {
    Land();
    // The tools go in before the filler, while there is still room for them.
    Give(AXE, 40);
    Give(SHOVEL, 50);
    FillPockets();
    int planksLeftBehind = 0;
    GlobalEvents::Inventory().ItemNotPickedUp.Add({this, [&](const models::ItemModel* item, int count) {
                                                       // Counts planks only, so what the sand pit reports
                                                       // does not enter the sum.
                                                       planksLeftBehind += item == Item(PLANK) ? count : 0;
                                                   }});
    auto& palm = ObjectNamed<ResourcesSceneObject>("Palm");
    auto& pit = ObjectNamed<ResourcesSceneObject>("SandPit");
    auto& bundle = ObjectNamed<DroppedLootObject>("ShellBeachBundle");
    const int gold = Profile().GetGold();
    using enum InventoryError;
    for (ResourcesSceneObject* resource : {&palm, &pit}) {
        // Remembered to show that a refused blow takes nothing from the palm or the pit.
        const int hits = resource->GetCurrentHP();
        std::vector<InventoryError> blows;
        for (int hit = 0; hit < 4; ++hit) {
            blows.push_back(resource->Interact());
        }
        EXPECT_EQ(blows, std::vector(4, InventoryIsFull)) << resource->GetNode().GetPath();
        EXPECT_EQ(resource->GetState(), Normal);
        EXPECT_EQ(resource->GetCurrentHP(), hits) << resource->GetNode().GetPath();
    }
    bundle.Interact();
    EXPECT_EQ(Inventory().GetMiningItem(ItemType::FellingAxe)->GetCount(), 40);
    EXPECT_EQ(Inventory().GetMiningItem(ItemType::Shovel)->GetCount(), 50);
    EXPECT_EQ(bundle.GetState(), Normal);
    EXPECT_TRUE(bundle.GetNode().IsActiveSelf());
    EXPECT_EQ(Profile().GetGold(), gold) << "the bundle's gold stays with its planks";
    // Four refused blows on the palm report at least 3 planks each and the bundle at least 2, so
    // the floor is 14.
    EXPECT_GE(planksLeftBehind, 4 * 3 + 2);

    // Each filled place took one full stack, so taking away six stacks' worth frees six places.
    Inventory().TakeItems(Item(FILLER), 6 * Item(FILLER)->maxStack);
    // No blow has landed so far, so the full number of hits is still needed to bring the palm
    // down.
    for (int hit = 0; hit < palm.GetMaxHP(); ++hit) {
        palm.Interact();
    }
    bundle.Interact();
    EXPECT_EQ(palm.GetState(), Collected);
    EXPECT_EQ(bundle.GetState(), Collected);
    // Two falls of at least 3 planks from the palm and 2 from the bundle make 8.
    EXPECT_GE(Carried(PLANK), 2 * 3 + 2);
    EXPECT_GT(Profile().GetGold(), gold);
}

/// The hand button on a palm whose next blow would bring down planks with no room for them swings no axe: the
/// warning and the feed say why at once, and the axe is not worn.
TEST_F(IslandObjects, ABlowRefusedForFullPocketsIsNotSwung) {
    Land();
    Give(AXE, 40);
    auto& palm = ObjectNamed<ResourcesSceneObject>("Palm");
    // A first blow while there is room: the palm goes from 4 to 3 and the axe from 40 to 39, the
    // values that must still stand at the end.
    ASSERT_EQ(palm.Interact(), InventoryError::None);
    FillPockets();
    Approach(palm.GetNode());
    const auto& axe = *Inventory().GetMiningItem(ItemType::FellingAxe);
    int planksLeftBehind = 0;
    GlobalEvents::Inventory().ItemNotPickedUp.Add({this, [&](const models::ItemModel* item, int count) {
                                                       planksLeftBehind += item == Item(PLANK) ? count : 0;
                                                   }});
    // Gathers over the whole wait whether a swing was seen at any check. The condition below
    // always returns false, so WaitUntil runs its full 1.5 s and a short swing is not missed, as
    // it could be by one look at the end.
    bool isSwung = false;
    driver->TapNode("InteractionButtonBeh");
    (void)driver->WaitUntil(
        [&] {
            isSwung |= Monitor().IsChoppingInProgress() || Monitor().IsInteractionInProgress();
            return false;
        },
        1.5);
    EXPECT_FALSE(isSwung);
    EXPECT_GT(planksLeftBehind, 0);
    EXPECT_EQ(axe.GetCount(), 39);
    EXPECT_EQ(palm.GetCurrentHP(), 3);
}

TEST_F(IslandObjects, AGateOpensForGoodEvenIfTheHeroLeavesBeforeItMoves) {
    // The gate at z 3 depends on two things together: the lever being Activated and the idol being
    // Collected.
    LandOnBareIsland([](Island& island) {
        Connect(island,
                {{AddLever(island, "Lever", {-4, 0}), Activated},
                 {AddCollector(island, "Idol", {4, 0}, "2013"), Collected}},
                {{AddDoor(island, "Gate", {0, 3}), Activated, 2}});
    });
    // Walks forward from the gate and tells by the hero's z whether he got beyond it; a closed
    // gate holds him at 3 or less.
    const auto passesTheGate = [this] {
        Approach(ObjectNamed("Gate").GetNode());
        driver->HoldKey(Key::W, 0.7);
        return Hero().GetPosition().z > 3;
    };
    // The lever alone is not enough: with nothing to insert, InsertItems returns false and the
    // gate stays shut.
    ObjectNamed("Lever").Interact();
    EXPECT_FALSE(ObjectNamed<CollectorSceneObject>("Idol").InsertItems());
    EXPECT_FALSE(passesTheGate());

    Give("428", 10);
    EXPECT_TRUE(ObjectNamed<CollectorSceneObject>("Idol").InsertItems());
    // Leaves straight after the insertion, with no wait, so the gate has had no time to move. That
    // it should be open has to come from the saved record on the return.
    Leave();
    driver->Wait(1);
    driver->Away(1000);
    ReturnToBareIsland();
    EXPECT_TRUE(passesTheGate());
}

TEST_F(IslandObjects, ALeverSwingsReportsItsMilestoneAndIsFoundAsItWasLeft) {
    LandOnBareIsland([](Island& island) {
        auto& lever = AddLever(island, "Lever", {0, 0});
        // As a toggle the lever swings back on the second pull, which gives the tilts 68, 0 and 68
        // below.
        lever.toggle = true;
        AddMilestone(lever, Activated, "pulled");
    });
    const auto tilt = [] { return Angle(FindNodesAt("LeverHandle").at(0)->GetLocalRotation(), Quat()); };
    EXPECT_NEAR(tilt(), 0, 1);
    EXPECT_FALSE(Profile().GetPlayerStatistics().GetMilestones().Contains("pulled"));
    for (const float degrees : {68.0f, 0.0f, 68.0f}) {
        ObjectNamed("Lever").Interact();
        driver->Wait(0.5);
        EXPECT_NEAR(tilt(), degrees, 1);
    }
    EXPECT_TRUE(Profile().GetPlayerStatistics().GetMilestones().Contains("pulled"));

    // The odd number of pulls leaves the lever at 68, so a remembered lever can be told from a
    // fresh one at 0.
    Leave();
    ReturnToBareIsland();
    EXPECT_NEAR(tilt(), 68, 1);
}

TEST_F(IslandObjects, ADriftingIslandFollowsItsSeedAndItsSea) {
    // Keeps the names in the order in which they are found, so two visits match only if both names
    // and order agree.
    const auto listResources = [] {
        std::vector<std::string> names;
        for (const auto* resource : Scenes::FindComponents<ResourcesSceneObject>()) {
            names.push_back(resource->systemName);
        }
        return names;
    };
    Land("IslandGreySkerry");
    const std::vector<std::string> firstVisit = listResources();
    EXPECT_EQ(ObjectNamed<ChestSceneObject>("SkerryChest").GetLootConfigId(), "2017");
    EXPECT_TRUE(FindNodesAt("Iceberg").empty());

    // A relaunch within the same visit must grow the same resources again.
    driver->Restart();
    AwaitHeroIn("IslandGreySkerry");
    EXPECT_EQ(listResources(), firstVisit);

    Leave();
    // Moves the raft to another sea before the landing. The same island then differs in its
    // resources, in its chest's loot and in having icebergs.
    Profile().GetLocation().SetCurrentLocation(DataEditor::GetLocationAtIndex(2));
    Land("IslandGreySkerry");
    EXPECT_NE(listResources(), firstVisit);
    EXPECT_EQ(ObjectNamed<ChestSceneObject>("SkerryChest").GetLootConfigId(), "2008");
    EXPECT_FALSE(FindNodesAt("Iceberg").empty());
}

TEST_F(IslandObjects, ABreakInNeedsItsItemFromStartToEndAndUsesItUp) {
    BreakInController controller(Inventory());
    int successes = 0;
    const Callback<> count{this, [&successes] { ++successes; }};
    // The first call finds no item and comes to nothing: its 1 s would be over within the 1.5 s
    // wait, yet no success is counted. The next two overlap with 2 s and 3 s, both due by 3.5 s,
    // but together they give one success and use up the one item.
    controller.BreakIn(BOILER, 1, count);
    Give(BOILER, 1);
    controller.BreakIn(BOILER, 2, count);
    controller.BreakIn(BOILER, 3, count);
    driver->Wait(1.5);
    EXPECT_EQ(successes, 0);
    driver->Wait(2);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Carried(BOILER), 0);
}

TEST_F(IslandObjects, WalkingIntoThingsPicksUpHurtsAndCarriesAway) {
    LandOnBareIsland([](Island& island) {
        AddGroundLoot(island, "Bundle", {-5, 0}, "2013");
        AddHazard(island, Hazard::Gas, {0, 0}, 2);
        AddCaveEntrance(island, {6, 0}, SHELL_BEACH);
    });
    const auto health = [] { return Profile().GetHeroStatByType(HeroStatType::Health); };
    // Loot on the ground needs no button; walking over it is enough.
    Approach(ObjectNamed("Bundle").GetNode());
    driver->HoldKey(Key::W, 0.3);
    EXPECT_GE(Carried("428"), 2);
    EXPECT_FALSE(ObjectNamed("Bundle").GetNode().IsActiveSelf());

    const int unhurt = health();
    Approach(ObjectNamed("Gas").GetNode());
    driver->Wait(0.5);
    const int gassed = health();
    // Half a second in the gas costs about 12 health, with one point allowed either way for
    // timing.
    EXPECT_NEAR(gassed, unhurt - 12, 1);
    // With this item in hand, two more seconds in the same gas may not lower the health further.
    Give("1052", 120);
    driver->Wait(2);
    EXPECT_GE(health(), gassed);

    Approach(ObjectNamed(std::string("EntranceTo") + SHELL_BEACH).GetNode());
    driver->HoldKey(Key::W, 0.4);
    AwaitHeroIn(SHELL_BEACH);
}

/// Ten seconds in acid eat a little into the boots and trousers, once a second and not once a frame; gas
/// leaves them whole.
TEST_F(IslandObjects, HazardsWearTheWornGearOnlyALittleEachSecond) {
    LandOnBareIsland([](Island& island) {
        AddHazard(island, Hazard::Acid, {-5, 4}, 1.5f);
        AddHazard(island, Hazard::Gas, {5, 4}, 1.5f);
    });
    const std::vector worn{SlotType::Boots, SlotType::Legs};
    // Returns what is left of the piece, not what is worn off; the loop below subtracts it from
    // the full 80.
    const auto wearOf = [](SlotType slot) {
        return Inventory().GetEquippedSlotByType(slot)->GetItemInSlot().GetCount();
    };
    // Ten seconds at one point a second give 10, and 11 allows for one more tick at the edge of
    // the wait. Wear once a frame would go far beyond that.
    for (const auto& [hazard, leastWear, mostWear] : {std::tuple{"Acid", 10, 11}, {"Gas", 0, 0}}) {
        SCOPED_TRACE(hazard);
        for (const auto& [slot, id] : {std::pair{SlotType::Boots, "1057"}, {SlotType::Legs, "1056"}}) {
            // Both pieces are made whole again for each hazard, so the wear from the acid does not
            // show up in the gas.
            ItemInSlotExtension::PutNewItemInSlot(Inventory().GetEquippedSlotByType(slot)->GetItemInSlot(),
                                                  Item(id), Item(id)->maxStack);
        }
        InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 100);
        Hero().SetPosition(ObjectNamed(hazard).GetNode().GetPosition());
        driver->Wait(10);
        for (const SlotType slot : worn) {
            const int wear = 80 - wearOf(slot);
            EXPECT_GE(wear, leastWear);
            EXPECT_LE(wear, mostWear);
        }
        // Proves that the hero really stood in the hazard, as gear left whole would mean little if
        // he had been outside it.
        EXPECT_LT(Profile().GetHeroStatByType(HeroStatType::Health), 60) << "the hazard hurts all the while";
        // Takes the hero out of the hazard and gives the game half a second to notice before the
        // next one begins.
        Hero().SetPosition({0, 0.2f, -6});
        driver->Wait(0.5);
    }
}

/// A hazard harms the hero only where it is drawn: on the pool's rim or the dry ground just past it he is
/// left whole, with his feet in the acid he is hurt.
TEST_F(IslandObjects, AHazardHarmsTheHeroOnlyOnceHeStandsInItAsDrawn) {
    constexpr float RADIUS = 1.3f;
    // Static, so that the lambda below can use it without capturing it.
    static constexpr Vec3 POOL{0, 0, 4};
    LandOnBareIsland([](Island& island) { AddHazard(island, Hazard::Acid, {POOL.x, POOL.z}, RADIUS); });
    const auto health = [] { return Profile().GetHeroStatByType(HeroStatType::Health); };
    // The acid's face is drawn out to the radius, its rim a little beyond it.
    for (const auto& [radii, isHarmed] : {std::pair{0.8f, true}, {1.15f, false}, {1.3f, false}}) {
        SCOPED_TRACE(radii);
        InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 100);
        // The factor scales the radius: 0.8 puts him 1.04 from the middle, inside the acid; 1.15
        // gives about 1.5 and 1.3 gives 1.69, both outside the radius of 1.3.
        Hero().SetPosition(POOL + Vec3(radii * RADIUS, 0.2f, 0));
        // Long enough for several ticks of harm, so unchanged health is no accident of timing.
        driver->Wait(2.5);
        EXPECT_EQ(health() < 100, isHarmed);
        Hero().SetPosition({0, 0.2f, -6});
        driver->Wait(0.5);
    }
}

TEST_F(IslandObjects, AnUnreadableMetaIsReportedAndTheObjectStartsAfresh) {
    Land();
    // The text is valid JSON, but the count is a list where a number belongs, so the failure comes
    // in reading the value and not in parsing.
    ObjectNamed("Palm").SetMeta("{\"CollectionCount\":[]}");
    ObjectNamed("Palm").Load();
    ExpectError("Static/Palm is unreadable");
    // Full health for a palm: the unreadable record is dropped and the palm stands as if
    // untouched.
    EXPECT_EQ(ObjectNamed<ResourcesSceneObject>("Palm").GetCurrentHP(), 4);
}

} // namespace tide
