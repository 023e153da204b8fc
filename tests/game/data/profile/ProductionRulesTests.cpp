/*
 * Checks crafting, research, craft points, upgrades and the records that belong to constructions.
 * The fixture builds one bench and its workstation record. Queue puts a recipe on it, Time::Skip
 * moves the clock, Refresh settles finished crafts and Claim takes products away. Time passing
 * does not move products by itself: a test has to refresh before it sees them in the completed
 * slot.
 */
#include "engine/base/Time.h"
#include "game/core/events/ProductionEvents.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/ProductionConfig.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/profile/SmallWorld.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "game/data/rules/production/ConstructionUpgradeExtension.h"
#include "game/data/rules/production/CraftPointsExtension.h"
#include "game/data/rules/production/ProductionConfigExtension.h"
#include "game/data/rules/production/ProductionExtension.h"
#include "game/data/rules/production/RaftExtension.h"
#include "game/data/rules/production/ResearchesExtension.h"
#include "game/data/rules/production/WorkstationExtension.h"
#include "game/raft/GameConstruction.h"

namespace tide {

namespace {

class ProductionRulesTest : public SmallWorldTest {
protected:
    // Each construction gets the next id, starting with 1 for the bench, because the production
    // records are looked up by construction id. Two constructions with one id would share a
    // record.
    std::shared_ptr<GameConstruction> Build(std::string_view model) {
        auto construction = GameConstruction::Instantiate(*Model<models::ConstructionModel>(model), {});
        construction->SetId(++lastId);
        return construction;
    }

    // Tells whether the bench accepted the recipe, so that tests can check refusals too.
    bool Queue(std::string_view recipe) {
        return ProductionExtension::StartProductionOnWorkstation(*production,
                                                                 Model<models::RecipeModel>(recipe), *bench);
    }

    /// Refreshes once, and describes the crafting slot and the completed slot.
    std::string Refresh() {
        WorkstationExtension::Refresh(*workstation);
        return Describe(workstation->GetSlots()[0]->GetItemSlot()) + " " +
               Describe(workstation->GetSlots()[1]->GetItemSlot());
    }

    // Claiming takes two steps: the products leave the completed slot, then the workstation is
    // told how many went, which gives back craft points. Without the second step the points would
    // stay in use.
    void Claim(int count) {
        ItemInSlotExtension::DecreaseAmountOfItemsInSlot(
            workstation->GetSlots()[1]->GetItemSlot().GetItemInSlot(), count);
        WorkstationExtension::ItemsClaimed(*workstation, count);
    }

    // The order of these fields matters, as they are initialised from top to bottom: Build counts
    // up lastId, and the workstation is looked up with both production and bench.
    std::uint32_t lastId = 0;
    std::shared_ptr<records::Production> production = records::Production::Instantiate();
    std::shared_ptr<GameConstruction> bench = Build("bench");
    std::shared_ptr<records::Workstation> workstation =
        ProductionExtension::GetWorkstation(*production, *bench);
};

// A twist takes ten seconds and gives three ropes. After 20 seconds two of the three crafts are
// due, but one Refresh settles one craft, so the second call is needed to reach six ropes. A third
// call changes nothing, since the last craft still runs.
TEST_F(ProductionRulesTest, QueuedCraftsCatchUpOneAtATimeAndNoProductIsLost) {
    EXPECT_TRUE(Queue("twist"));
    Time::Skip(9);
    EXPECT_TRUE(Queue("twist"));
    EXPECT_TRUE(Queue("twist"));
    EXPECT_FALSE(Queue("twist"));
    EXPECT_EQ(ProductionExtension::GetUsedCraftPoints(*production), 3);
    EXPECT_EQ(Refresh(), "rope:9 -");

    Time::Skip(11);
    EXPECT_EQ(Refresh(), "rope:6 rope:3");
    // The completed slot may exceed the normal stack size, as otherwise finished products would be
    // lost.
    EXPECT_EQ(Refresh(), "rope:3 rope:6") << "More than a stack of four";
    EXPECT_EQ(Refresh(), "rope:3 rope:6");

    Claim(3);
    // Three ropes are one craft, so claiming them lowers the points in use from 3 to 2.
    EXPECT_EQ(workstation->GetCraftPoints(), 2);
    // Ends the running craft without moving the clock. The next Refresh still has to carry its
    // ropes over.
    WorkstationSlotExtension::Skip(*workstation->GetSlots()[0]);
    EXPECT_EQ(Refresh(), "- rope:6");
    Claim(6);
    EXPECT_EQ(workstation->GetCraftPoints(), 0);
    EXPECT_TRUE(WorkstationExtension::IsEmpty(*workstation));
}

// A saw cannot join while a twist occupies the crafting slot. Once the ropes are settled it can
// start, but its finished plank waits in the crafting slot until the ropes are claimed, because
// one slot cannot hold both.
TEST_F(ProductionRulesTest, AnotherRecipeNeitherJoinsTheQueueNorMixesWithUnclaimedProducts) {
    Queue("twist");
    EXPECT_FALSE(Queue("saw"));
    EXPECT_EQ(workstation->GetCraftPoints(), 1);

    Time::Skip(10);
    Refresh();
    EXPECT_TRUE(Queue("saw"));
    Time::Skip(5);
    EXPECT_EQ(Refresh(), "plank:1 rope:3");
    Claim(3);
    EXPECT_EQ(Refresh(), "- plank:1");
}

TEST_F(ProductionRulesTest, RecordsAreFoundByIdKeptAtSizeAndRemoved) {
    // The wrong size is set on purpose. The lookup in the next line brings the record back to two
    // slots, so it must run before the count is checked.
    workstation->GetSlots().Resize(5);
    EXPECT_EQ(ProductionExtension::GetConstructionFeature(*production, *bench), workstation);
    EXPECT_EQ(workstation->GetSlots().GetCount(), 2);
    // A bench is no rain catcher, so this lookup gives null and not a new record.
    EXPECT_EQ(ProductionExtension::GetRainCatcher(*production, *bench), nullptr);
    EXPECT_EQ(ProductionExtension::GetRainCatcher(*production, *Build("catcher"))->GetSlots().GetCount(), 2);

    const auto chest = Build("chest");
    EXPECT_EQ(Describe(ProductionExtension::GetExternalStorage(*production, *chest)->GetInventory()),
              "- - -");

    int marks = 0;
    // Subscribed after the chest's storage exists, so the lookups below find existing records.
    // They must not mark the production as changed, or the mere display of a construction would
    // count as a change on each tick.
    production->SubscribeForChanges({this, [&] { ++marks; }});
    ProductionExtension::GetConstructionFeature(*production, *chest);
    ProductionExtension::GetConstructionFeature(*production, *bench);
    EXPECT_EQ(marks, 0) << "Views look records up every tick";

    EXPECT_TRUE(ProductionExtension::RemoveConstructionFeatures(*production, *chest));
    EXPECT_TRUE(production->GetExternalStorage().IsEmpty());
    // The same call returns false once the construction itself has been removed.
    bench->RemoveConstruction();
    EXPECT_FALSE(ProductionExtension::RemoveConstructionFeatures(*production, *bench));
}

// Zero seconds still cost 2, while negative times cost nothing. The smallest int is included
// because negating it would overflow.
TEST_F(ProductionRulesTest, SkippingIsPricedFromTheTableAndNeverPays) {
    const std::pair<int, int> prices[] = {{0, 2}, {32, 6}, {36, 7}, {100, 10}, {-64, 0}, {INT_MIN, 0}};
    for (const auto& [seconds, gold] : prices) {
        const auto price = ProductionConfigExtension::GetGoldPriceForTimeAcceleration(
            ProductionConfigExtension::GetSelected(), seconds);
        EXPECT_EQ(price.count, gold) << seconds;
        EXPECT_EQ(price.item.Get(), Item("134"));
    }
}

// A research moves through three states: available, current and recipe. It is refused a second
// time while it is available, and again after it has become a recipe.
TEST_F(ProductionRulesTest, AResearchIsFoundOnceRunsAndBecomesARecipe) {
    const auto* study = Model<models::ResearchModel>("study");
    records::Researches& researches = production->GetResearches();
    EXPECT_TRUE(ProductionExtension::AddNewResearch(*production, study));
    EXPECT_FALSE(ProductionExtension::AddNewResearch(*production, study));

    ResearchesExtension::SetCurrentResearch(researches, study);
    ResearchesExtension::SpeedUpCurrentResearchForAd(researches);
    EXPECT_EQ(ResearchesExtension::GetSkipForGoldPrice(researches).count, 6);
    ResearchesExtension::SpeedUpCurrentResearchForAd(researches);
    // The time left is unsigned, so it has to stop at zero and not wrap around to a huge number.
    EXPECT_EQ(ResearchesExtension::GetTimeLeftForCurrentResearch(researches), 0u);

    const models::RecipeModel* announced = nullptr;
    // The listener must be in place before the move, because the checks below use the recipe it
    // receives.
    GlobalEvents::Production().NewRecipeReceived.Add({this, [&](const auto* recipe) { announced = recipe; }});
    ProductionExtension::MoveResearchToRecipes(*production, study);
    EXPECT_TRUE(ProductionExtension::IsRecipeAvailable(*production, announced));
    EXPECT_TRUE(researches.GetAvailable().IsEmpty());
    EXPECT_FALSE(ProductionExtension::AddNewResearch(*production, study));
}

// The rented point lasts 60 seconds: the total is 3 after 59 seconds and back to 2 after one more.
// Adding it twice is refused while the first is running.
TEST_F(ProductionRulesTest, AnExtraCraftPointCountsUntilItExpires) {
    const auto* rented = Model<models::CraftSlotToAdd>("rented");
    EXPECT_EQ(ProductionExtension::GetTotalCraftPoints(*production), 2);
    EXPECT_TRUE(CraftPointsExtension::AddCraftPoint(production->GetCraftPoints(), rented));
    EXPECT_FALSE(CraftPointsExtension::AddCraftPoint(production->GetCraftPoints(), rented));
    Time::Skip(59);
    EXPECT_EQ(ProductionExtension::GetTotalCraftPoints(*production), 3);
    Time::Skip(1);
    EXPECT_EQ(ProductionExtension::GetTotalCraftPoints(*production), 2);
}

TEST_F(ProductionRulesTest, AnUpgradeRunsOnTheServerClockAlongItsChain) {
    using Upgrades = ConstructionUpgradeExtension;
    const auto floor = Build("184");
    EXPECT_EQ(Upgrades::NextLevel(*floor), 2);
    EXPECT_EQ(Upgrades::MaxLevel(*floor), 3);
    // Without an upgrade to run, the time left is -1. An overdue upgrade is negative too, as
    // below, so the sign alone does not tell the two apart.
    EXPECT_EQ(Upgrades::UpgradeTimeLeft(*Build("hull")), -1);
    EXPECT_FALSE(Upgrades::HasFinishedUpgrade(*floor));

    floor->SetUpgradeStartTime(START_TIME);
    // Ten seconds are a quarter of the upgrade, so it takes 40. After 130 more the elapsed time is
    // 140, and 40 - 140 gives the -100 checked below.
    Time::Skip(10);
    EXPECT_TRUE(Upgrades::IsUpgradeInProgress(*floor));
    EXPECT_EQ(Upgrades::GetUpgradeProgress(*floor), 0.25f);
    Time::Skip(130);
    EXPECT_TRUE(Upgrades::HasFinishedUpgrade(*floor));
    EXPECT_EQ(Upgrades::UpgradeTimeLeft(*floor), -100);
    EXPECT_EQ(Upgrades::GetUpgradePrice(*floor).count, 0);

    const auto raft = records::Raft::Instantiate();
    // The raft holds just a hull, yet asking for the floor's model succeeds and asking for the
    // deck does not: the search goes along the upgrade chain and not by the exact model.
    Build("hull")->SaveConstructionToRaft(*raft);
    EXPECT_TRUE(RaftExtension::HasConstruction(*raft, floor->GetModel()));
    EXPECT_FALSE(RaftExtension::HasConstruction(*raft, Model<models::ConstructionModel>("deck")));
}

} // namespace

} // namespace tide
