// Death bags on a raft that sharks eat away: the bag of a hero who dies on a raft eaten down to the harpoon's
// deck, with no free floor left, lies on that deck; a bag whose deck is eaten or taken away under it goes
// onto the nearest floor left. Either way the hand button reaches it, and it never floats in the sea.

#include "drive/driver/monkey/RuleWatch.h"
#include "drive/driver/monkey/Trials.h"
#include "engine/physics/Physics.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/WindowType.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/Board.h"
#include "game/raft/board/BoardCell.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/world/containers/DeathBagBeh.h"
#include "platform/backend/BackendLocalization.h"
#include "platform/storage/Files.h"
#include "scenarios/world/IslandScenario.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace tide {

namespace {

using testing::IsEmpty;

/// The harpoon's deck in the middle save.
constexpr Vector2i HARPOON_DECK{1, 3};

class BagOnAnEatenRaft : public IslandScenario {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/middle/Profile.save"));
        IslandScenario::SetUp();
        rules.emplace(*driver);
    }
    void TearDown() override { rules.reset(); }

    void DieAndRise() {
        Give("4", 7);
        InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 0);
        driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
        AwaitHeroIn("Raft");
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
        driver->Wait(0.5);
    }

    std::optional<RuleWatch> rules;
    RandomGenerator random{1};
};

class RaftEatenToTheHarpoon : public BagOnAnEatenRaft {
protected:
    void SetUp() override {
        BagOnAnEatenRaft::SetUp();
        harpoon = Scenes::FindNode("Raft/RaftHarpoon");
        ASSERT_TRUE(harpoon);
        Hero().SetPosition(harpoon->GetPosition() + Vec3(0, 1.3f, 0));
        EatAllDecksButTheHarpoons();
        driver->Wait(0.5);
        ASSERT_FALSE(InjectHelper::GetGameRaft()->GetClosestEmptyCellOnRaft({}, false));
    }
    static void EatAllDecksButTheHarpoons() {
        GameRaft& raft = *InjectHelper::GetGameRaft();
        for (const auto& floor : raft.GetConstructions([](const GameConstruction& each) {
                 return each.IsBase() && each.GetPosition() != HARPOON_DECK;
             })) {
            floor->TakeDamage(floor->GetDurability());
        }
    }

    const SceneNode* harpoon = nullptr;
};

TEST_F(RaftEatenToTheHarpoon, TheDeathBagLiesOnTheLastDeckWithinReach) {
    DieAndRise();
    Ref<DeathBagBeh> bag = DeathBagBeh::FindCurrent();
    ASSERT_TRUE(bag);
    const Vec3 lies = bag->GetNode().GetPosition();
    const Vec3 deck = ConstructionModelExtension::BoardToWorld(HARPOON_DECK);
    EXPECT_TRUE(std::abs(lies.x - deck.x) < 1 && std::abs(lies.z - deck.z) < 1 && std::abs(lies.y) < 0.5f)
        << "the bag lies off the deck, at (" << lies.x << ", " << lies.y << ", " << lies.z << ")";

    Trials(*driver, *rules, random).FetchBag(false);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    EXPECT_FALSE(bag);
}

TEST_F(BagOnAnEatenRaft, ABagWhoseDeckGoesIsMovedOntoTheNearestFloor) {
    GameRaft& raft = *InjectHelper::GetGameRaft();
    const struct {
        const char* how;
        std::function<void(const GameRaft::Construction&)> take;
    } ways[] = {
        {"eaten by a shark", [](const GameRaft::Construction& floor) { floor->TakeDamage(1000); }},
        {"taken away by the player",
         [&raft](const GameRaft::Construction& floor) { raft.RemoveConstruction(floor); }},
    };
    for (const auto& way : ways) {
        DieAndRise();
        Ref<DeathBagBeh> bag = DeathBagBeh::FindCurrent();
        ASSERT_TRUE(bag) << way.how;
        way.take(raft.GetBasementAtPosition(
            ConstructionModelExtension::WorldToBoard(bag->GetNode().GetPosition())));
        driver->Wait(0.5);

        const Vector2i lies = ConstructionModelExtension::WorldToBoard(bag->GetNode().GetPosition());
        const BoardCell* cell = raft.GetBoard().GetBoardCell(lies, false);
        EXPECT_TRUE(cell && cell->HasBase())
            << way.how << ": the bag is left in the sea at (" << lies.x << ", " << lies.y << ")";
        EXPECT_LT(std::abs(bag->GetNode().GetPosition().y), 0.5f) << way.how;
        Trials(*driver, *rules, random).FetchBag(false);
        EXPECT_THAT(rules->GetFaults(), IsEmpty()) << way.how;
        EXPECT_FALSE(bag) << way.how;
    }
}

/// The middle save's raft with every deck that carries nothing eaten: every floor left carries a piece.
class RaftOfStations : public BagOnAnEatenRaft {
protected:
    void SetUp() override {
        BagOnAnEatenRaft::SetUp();
        GameRaft& raft = *InjectHelper::GetGameRaft();
        const auto carriesAPiece = [&raft](const GameConstruction& floor) {
            return !raft.GetConstructions([&](const GameConstruction& each) {
                            return !each.IsBase() && each.GetPosition() == floor.GetPosition();
                        })
                        .empty();
        };
        for (const auto& floor : raft.GetConstructions(
                 [&](const GameConstruction& each) { return each.IsBase() && !carriesAPiece(each); })) {
            floor->TakeDamage(floor->GetDurability());
        }
        driver->Wait(0.5);
        ASSERT_FALSE(raft.GetClosestEmptyCellOnRaft({}, false));
    }

    /// Whether decks lie under the whole of a thing of that radius there.
    static bool IsWholeOnTheDecks(Vec3 at, float radius) {
        Board& board = InjectHelper::GetGameRaft()->GetBoard();
        return std::ranges::all_of(
            std::array{Vec3(radius, 0, 0), Vec3(-radius, 0, 0), Vec3(0, 0, radius), Vec3(0, 0, -radius)},
            [&](Vec3 side) {
                const BoardCell* cell =
                    board.GetBoardCell(ConstructionModelExtension::WorldToBoard(at + side), false);
                return cell && cell->HasBase();
            });
    }
};

// Stations fill the middle of their decks, and leave a rim narrower than the hero: with no bare floor left,
// he rises where two decks meet, whole on the planks, rather than on top of a station or over the sea.
TEST_F(RaftOfStations, AHeroRisingWhereEveryFloorCarriesAPieceStandsWholeOnTheDecks) {
    DieAndRise();
    const Vec3 feet = Hero().GetPosition();
    EXPECT_LT(std::abs(feet.y), 0.3f) << "he stands on top of a piece, at " << feet.y;
    EXPECT_TRUE(IsWholeOnTheDecks(feet, 0.4f))
        << "part of him hangs over the sea at (" << feet.x << ", " << feet.z << ")";
    EXPECT_FALSE(Monitor().IsPlayerInWater());
}

// The sack of a hero who dies beside the stations lies on the planks between them, not on one of them, where
// its mark would stand on the station's own.
TEST_F(RaftOfStations, TheSackOfAHeroWhoDiesBesideTheStationsLiesOnThePlanksBetweenThem) {
    const Vec3 catcher = Scenes::FindNode("Raft/RaftRainCatcher")->GetPosition();
    for (const Vec3 side : {Vec3(-1.6f, 0, 0), Vec3(0, 0, 1.6f), Vec3(0, 0, -1.6f)}) {
        Hero().SetPosition(catcher + side + Vec3(0, 0.3f, 0));
        driver->Wait(0.5);
        DieAndRise();
        Ref<DeathBagBeh> bag = DeathBagBeh::FindCurrent();
        ASSERT_TRUE(bag);
        const Vec3 lies = bag->GetNode().GetPosition();
        const std::string where = fmt::format("({:.2f}, {:.2f})", lies.x, lies.z);
        EXPECT_TRUE(IsWholeOnTheDecks(lies, 0.25f)) << "the sack hangs over the sea at " << where;
        for (const Collider* solid : Physics::OverlapSphere(lies + Vec3(0, 0.35f, 0), 0.25f)) {
            // Clear of the decks' tops, what it meets is a piece standing on them.
            EXPECT_TRUE(solid->IsTrigger() || !solid->GetNode().GetComponentInParent<GameConstructionBeh>())
                << "the sack at " << where << " lies in " << solid->GetNode().GetPath();
        }
        Trials(*driver, *rules, random).FetchBag(false);
        EXPECT_FALSE(bag) << "the sack at " << where << " is out of the hand's reach";
    }
}

} // namespace

} // namespace tide
