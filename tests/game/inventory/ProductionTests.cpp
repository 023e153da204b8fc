/*
 * Checks crafting, research, construction upgrades and the engine on the services and game data
 * that the shared fixture starts. A test gives materials, starts a job and then moves time on, by
 * skipping the clock, running frames or restarting from the save file, before it claims the
 * result. Refusals are checked together with what they must leave untouched: ingredients, stored
 * items and the running job. Restarting replaces the services and the raft, so what is used
 * afterwards is looked up again, constructions by their ids.
 */
#include "RaftServices.h"
#include "engine/base/Time.h"
#include "game/data/models/GameConfig.h"
#include "game/data/rules/production/ConstructionUpgradeExtension.h"
#include "game/raft/production/ConstructionUpgradeHelper.h"
#include "game/raft/production/ResearchFacade.h"
#include "game/raft/special/SteamEngineHelper.h"

namespace tide {
namespace {

using namespace ids;
using enum ProductionStatus;

// Adds a hero of a fixed level and a way to collect finished crafts to the shared fixture.
class ProductionTest : public RaftServicesTest {
protected:
    // High enough for the recipes that the tests complete, yet too low for the iron axe, which one
    // test expects to be refused for its level.
    ProductionTest() { Get<GameProfile>().GetPlayerInfo().SetLevel(3); }

    ConstructionUpgradeHelper& Upgrades() { return Get<ConstructionUpgradeHelper>(); }

    // Collects what a workstation has finished, as a player would. The workstation must have a
    // completed slot, since the result of the lookup is used unchecked.
    void Claim(records::Workstation& workstation) {
        // Brings the slots up to the current time first, so that a craft which has run out by now
        // counts as finished.
        WorkstationExtension::Refresh(workstation);
        auto& products =
            WorkstationExtension::GetCraftCompletedSlot(workstation)->GetItemSlot().GetItemInSlot();
        // Read before the pick-up, which takes from this same stack; ItemsClaimed needs the number
        // that was there.
        const int count = products.GetCount();
        Items().PickUpItem(products);
        WorkstationExtension::ItemsClaimed(workstation, count);
    }
};

TEST_F(ProductionTest, ACraftSaysWhyItIsRefusedAndOtherwiseGivesAWholeTool) {
    // The enum has no name for this id, but 1734 lies within the range that its other values span,
    // so the cast is valid.
    constexpr auto MAKE_IRON_AXE = static_cast<ids::Recipe>(1734);
    EXPECT_EQ(Production().CraftRecipe(nullptr), RecipeIsNotAvailable);
    EXPECT_EQ(Production().CraftRecipe(Recipe(MAKE_BOW)), RecipeIsNotAvailable);
    EXPECT_EQ(Production().CraftRecipe(Recipe(MAKE_IRON_AXE)), LevelRequired);
    EXPECT_EQ(Production().CraftRecipe(Recipe(MAKE_SPEAR)), NotEnoughIngredients);
    // One scrap is all that the nails need, so missing ingredients cannot be the reason for the
    // next refusal; it is the lack of a workstation.
    Give(SCRAP, 1);
    EXPECT_EQ(Production().CraftRecipe(Recipe(MAKE_NAILS)), WrongConstructionRecipePair);

    Give(PLANK, 4);
    Give(ROPE, 1);
    EXPECT_EQ(Production().CraftRecipe(Recipe(MAKE_SPEAR)), Completed);
    // A tool is made with full durability, which is its maximum stack, and goes straight into the
    // hero's hand.
    EXPECT_EQ(Items().GetEquippedTool()->GetCount(), Model(SPEAR)->maxStack);
    EXPECT_EQ(Carried(PLANK) + Carried(ROPE), 0);
}

TEST_F(ProductionTest, AProductThatFitsOnlyInPartIsNotMadeAndEveryIngredientComesBack) {
    records::Inventory& box = Storage(*Build(BOX, {0, 0}));
    Put(*box.GetItemSlots()[0], SCRAP, 1);
    Put(Pocket(0), PLANK, 10);
    // Room for 2 more bolts and no empty pocket, so only a part of the product would fit.
    Put(Pocket(1), BOLT, 48);
    FillPockets();
    EXPECT_EQ(Production().CraftRecipe(Recipe(MAKE_BOLTS)), InventoryIsFull);
    EXPECT_EQ(Carried(BOLT), 48);
    EXPECT_EQ(Carried(PLANK), 10);
    // The scrap returns to the box it was paid from and not to the hero. Neither the refund nor
    // the abandoned bolts may show up as pick-ups.
    EXPECT_EQ(Count(box, SCRAP), 1);
    EXPECT_THAT(pickUps, testing::IsEmpty());
}

TEST_F(ProductionTest, ARecipeThatWasClaimedEarlierCannotJoinAnotherRecipesQueue) {
    const auto bench = Build(WORKBENCH, {0, 0});
    Give(SCRAP, 2);
    Give(PALM_LEAF, 4);
    EXPECT_EQ(Production().CraftRecipe(Recipe(MAKE_NAILS), bench.get()), Started);
    Time::Skip(6);
    // Empties the bench, so the nails below are refused because of the cloth in progress and not
    // because of nails left unclaimed.
    Claim(*Production().GetWorkstation(*bench));
    EXPECT_EQ(Production().CraftRecipe(Recipe(MAKE_CLOTH), bench.get()), Started);
    EXPECT_EQ(Production().CraftRecipe(Recipe(MAKE_NAILS), bench.get()), AllCraftPointsAreUsed);
    // One of the 2 scraps went into the first craft; the refused one took nothing.
    EXPECT_EQ(Carried(SCRAP), 1);
    EXPECT_EQ(Production().CanPutIntoInventory(*bench), InventoryError::WorkStationIsWorking);
}

TEST_F(ProductionTest, CraftsResearchAndUpgradesFinishWhileTheGameIsClosed) {
    Give(SCRAP, 2);
    Give(PLANK, 10);
    Give(NAILS, 4);
    const auto benchId = Build(WORKBENCH, {0, 0})->GetId();
    const auto boxId = Build(BOX, {0, 1})->GetId();
    // A restart builds new construction objects, so the bench and the box are looked up by id at
    // each use instead of being held.
    const auto bench = [&] { return Raft().GetConstructionById(benchId); };
    const auto box = [&] { return Raft().GetConstructionById(boxId); };
    Put(*Storage(*box()).GetItemSlots()[9], ROPE, 3);
    ASSERT_EQ(Production().CraftRecipe(Recipe(MAKE_NAILS), bench().get()), Started);
    ASSERT_EQ(Production().CraftRecipe(Recipe(MAKE_NAILS), bench().get()), Started);
    ASSERT_EQ(Get<ResearchFacade>().StartResearch(Research(GARDEN)), Started);
    ASSERT_TRUE(Upgrades().StartUpgrade(*box()));

    // Three seconds are too few for any of the jobs, which must all resume from the save as still
    // running.
    Restart(3);
    EXPECT_TRUE(Production().IsWorkstationWorking(*bench()));
    EXPECT_EQ(Production().StartResearch(Research(CHART_TABLE)), ResearchIsNotCompleted);
    EXPECT_TRUE(ConstructionUpgradeExtension::IsUpgradeInProgress(*box()));

    // Makes 23 seconds in all, enough for both crafts, the research and the upgrade.
    Restart(20);
    Claim(*Production().GetWorkstation(*bench()));
    Claim(*Production().GetWorkstation(*bench()));
    EXPECT_EQ(Carried(NAILS), 4);
    EXPECT_EQ(Production().ClaimCurrentResearch(), Completed);
    EXPECT_TRUE(ConstructionUpgradeExtension::HasFinishedUpgrade(*box()));
    const auto chestId = Upgrades().DoUpgrade(*box())->GetId();

    Restart(0);
    const auto chest = Raft().GetConstructionById(chestId);
    EXPECT_EQ(chest->GetModel(), Model(CHEST));
    EXPECT_EQ(Count(Storage(*chest), ROPE), 3);
    // The chest has taken the place of the box, so just one storage may be left after saving and
    // loading.
    EXPECT_EQ(Production().GetAllStorages().GetCount(), 1);
    EXPECT_TRUE(Production().IsRecipeAvailable(Research(GARDEN)->recipe));
}

TEST_F(ProductionTest, AFinishedResearchIsAnnouncedOnceAndACancelledOneNever) {
    const auto table = Build(RESEARCH_TABLE, {0, 0})->GetId();
    Get<ResearchFacade>().StartResearch(Research(GARDEN));
    Restart(0);
    auto& facade = Get<ResearchFacade>();
    std::vector<const models::ResearchModel*> announced;
    facade.SubscribeOnComplete({this, [&](const Value&, auto research) { announced.push_back(research); }});
    // The clock passes the end of the research, but the announcement is made while frames run.
    Time::Skip(15);
    RunFrames(5);

    EXPECT_EQ(facade.StartResearch(Research(CHART_TABLE)), Started) << "claims the first";
    // Removing a table that was just added leaves the research running. Removing the remaining one
    // below cancels it and makes it available again.
    Raft().RemoveConstruction(Build(RESEARCH_TABLE, {1, 0}));
    EXPECT_TRUE(facade.IsResearchingNow(Research(CHART_TABLE)));
    Raft().RemoveConstruction(Raft().GetConstructionById(table));
    // Gives a late announcement the chance to appear before the list is checked.
    RunFrames(5);
    EXPECT_FALSE(facade.IsAnyResearchInProgress());
    EXPECT_TRUE(facade.IsResearchAvailable(Research(CHART_TABLE)));
    EXPECT_THAT(announced, testing::ElementsAre(Research(GARDEN)));
}

TEST_F(ProductionTest, WaitsAreSkippedForGoldOrAnAdvertisement) {
    const auto bench = Build(WORKBENCH, {0, 0});
    Give(SCRAP, 1);
    Production().CraftRecipe(Recipe(MAKE_NAILS), bench.get());
    auto& slot = *WorkstationExtension::GetCraftingSlot(*Production().GetWorkstation(*bench));
    // Lengthens the wait by 174 seconds so that the advertisement has something to cut; it leaves
    // 60, and skipping those costs 4 gold.
    slot.SetCompleteTime(slot.GetCompleteTime() + 174);
    Production().SpeedUpForAd(slot);
    EXPECT_EQ(Production().GetTimeLeft(slot), 60u);
    const int gold = Carried(GOLD);
    EXPECT_EQ(Production().SkipForGold(slot), Completed);
    EXPECT_EQ(Production().GetTimeLeft(slot), 0u);
    EXPECT_EQ(Carried(GOLD), gold - 4);

    // The number dates from before the 4 were paid, so it asks for more than is left and takes all
    // the gold.
    Items().TakeItems(Model(GOLD), gold);
    Production().StartResearch(Research(GARDEN));
    EXPECT_EQ(Production().SkipCurrentResearchForGold(), NotEnoughIngredients);
    Production().SetResearchSkippingForFree(true);
    // While the timer is frozen even a skipped research cannot be claimed; the claim succeeds only
    // after it is released.
    Production().FreezeResearchTimer(5);
    EXPECT_EQ(Production().SkipCurrentResearchForGold(), Completed);
    EXPECT_EQ(Production().ClaimCurrentResearch(), ResearchIsNotCompleted);
    Production().UnfreezeResearchTimer();
    EXPECT_EQ(Production().ClaimCurrentResearch(), Completed);
}

TEST_F(ProductionTest, AWorkstationWithAnUnclaimedCraftCannotBeUpgraded) {
    const auto bench = Build(WORKBENCH, {0, 0});
    // Covers the upgrade even after the craft has taken its share, so the two refusals below come
    // from the craft, first running and then unclaimed.
    for (const Item item : {PLANK, NAILS, STONE, SCRAP}) {
        Give(item, 12);
    }
    Production().CraftRecipe(Recipe(MAKE_NAILS), bench.get());
    EXPECT_FALSE(Upgrades().CanUpgrade(*bench));
    Time::Skip(6);
    EXPECT_FALSE(Upgrades().CanUpgrade(*bench));
    Claim(*Production().GetWorkstation(*bench));
    EXPECT_TRUE(Upgrades().CanUpgrade(*bench));
}

TEST_F(ProductionTest, AnUpgradeKeepsItsRotationAndNeverVanishes) {
    const auto bench = Build(WORKBENCH, {2, 0}, RotationType::Left); // Unturned, it would hang over the sea.
    const auto sturdy = Upgrades().DoUpgrade(*bench);
    EXPECT_EQ(sturdy->GetModel(), Model(STURDY_WORKBENCH));
    EXPECT_EQ(sturdy->GetRotation(), RotationType::Left);
    EXPECT_EQ(Upgrades().DoUpgrade(*bench), nullptr) << "a second call makes no second bench";

    // The floor spans x from -2 to 2, so this box stands off it and the upgrade finds no valid
    // place. A box with the same cell, rotation and contents must come back instead.
    const auto adrift = Build(BOX, {-3, 0}, RotationType::Right);
    Put(*Storage(*adrift).GetItemSlots()[0], ROPE, 3);
    const auto fallback = Upgrades().DoUpgrade(*adrift);
    EXPECT_EQ(Raft().GetConstructionAtPosition({-3, 0}, ConstructionType::Storage), fallback);
    EXPECT_EQ(fallback->GetModel(), Model(BOX));
    EXPECT_EQ(fallback->GetRotation(), RotationType::Right);
    EXPECT_EQ(Count(Storage(*fallback), ROPE), 3);
}

TEST_F(ProductionTest, AnUpgradedTrailerStillTakesUpItsCellsBeyondTheEdge) {
    const int edge = DataEditor::GetGameConfig()->generalSettings.raftMaxSize / 2;
    Build(FLOOR, {0, -edge});
    // One cell past the outermost floor: with a maximum size of 20, for example, the edge would be
    // 10 and this cell at y = -11. Looking it up takes the board's reserve.
    const Vector2i mooring{0, -edge - 1};
    EXPECT_EQ(Upgrades().DoUpgrade(*Build(BROKEN_ENGINE, mooring))->GetModel(), Model(STEAM_ENGINE));
    EXPECT_TRUE(Raft().GetBoard().GetBoardCell(mooring, /*includeReserve=*/true)->HasConstruction());
}

TEST_F(ProductionTest, TheEngineIsBuiltFromItsPartsAndThenBurnsCoal) {
    auto& helper = Get<SteamEngineHelper>();
    const auto broken = Build(BROKEN_ENGINE, {0, 3});
    auto& parts = helper.GetCollectedItems(*broken)->GetItemSlots();
    EXPECT_FALSE(helper.MoveItemToCollector(Put(Pocket(0), STONE, 1), *parts[0], *broken));
    int index = 0;
    for (const Item part : {BOILER, PISTON, PROPELLER, GEAR, IRON_INGOT}) {
        // Activating before each part is added shows that an incomplete engine stays as it is. The
        // loop relies on this, because parts belongs to the broken engine.
        helper.SetAsActivated(*broken);
        ASSERT_FALSE(broken->IsDestroyed()) << "a part is still missing";
        EXPECT_TRUE(helper.MoveItemToCollector(Put(Pocket(0), part, 10), *parts[index++], *broken));
    }
    // The last slot takes 6 of the 10 ingots and leaves the others in the pocket.
    EXPECT_EQ(Carried(IRON_INGOT), 4);
    helper.SetAsActivated(*broken);

    const auto working = Raft().GetConstructionAtPosition({0, 3}, ConstructionType::Storage);
    ASSERT_TRUE(working);
    EXPECT_TRUE(InventoryExtension::IsEmpty(*helper.GetCollectedItems(*working)));
    Give(COAL, 30);
    helper.LoadEngine(*working);
    EXPECT_TRUE(helper.BurnFuel(*working, 15));
    // The refusal shows that at most 5 coal were left, so the first load held 15 to 20 of the 30.
    // It burns nothing, and reloading brings the engine to 30 - 15 = 15.
    EXPECT_FALSE(helper.BurnFuel(*working, 6));
    helper.LoadEngine(*working);
    EXPECT_EQ(helper.GetLoadedAmount(*working), 15);
    EXPECT_EQ(Carried(COAL), 0);
}

} // namespace
} // namespace tide
