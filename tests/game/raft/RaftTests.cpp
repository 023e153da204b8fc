/*
 * Checks where pieces may stand on the raft's board, which floors may be taken away, and what
 * becomes of pieces and their contents when a floor is destroyed. Make creates a piece without
 * asking the raft, so that a test can put questions about it; Place sends it through the ordinary
 * rules. Cells keep bit flags for floor, piece and walls, and tests compare the whole value, so a
 * bit left behind fails as surely as a missing one. Losses are followed through the profile's mail
 * box and the warning messages.
 */
#include "../inventory/RaftServices.h"

#include "engine/base/Time.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/messages/MessageHub.h"
#include "game/core/messages/UiMessages.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "game/data/rules/production/WorkstationExtension.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/special/RainCatcherManager.h"

namespace tide {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Cells = ConstructionModelExtension;
using enum RotationType;

// Floors are upgraded one grade at a time: 1201 goes on a plain floor, where 1202 is refused.
constexpr int LASHED_FLOOR = 1201;
constexpr int IRONCLAD_FLOOR = 1202;
constexpr int RAILING = 1203;
constexpr int SKIFF = 1209;

/// The floors reach from -2 to 2 along both axes, on a board that is playable from -5 to 5.
class RaftTest : public RaftServicesTest {
protected:
    // Does not check the cell, so it can also make a piece where none may stand, such as a floor
    // at {6, 0}.
    static GameRaft::Construction Make(int model, Vector2i cell, RotationType rotation = Top) {
        const auto construction =
            GameConstruction::Instantiate(*Model<models::ConstructionModel>(model), cell);
        construction->SetRotation(rotation);
        return construction;
    }

    // Places without force, so the usual rules apply. A refusal is recorded as a failure but the
    // piece is returned all the same, and the test goes on with one that is not on the raft.
    GameRaft::Construction Place(int model, Vector2i cell, RotationType rotation = Top) {
        const auto construction = Make(model, cell, rotation);
        EXPECT_TRUE(Raft().TryToPlaceConstruction(construction, false)) << model << cell.ToString();
        return construction;
    }

    // Needs a cell that lies on the board: GetBoardCell gives null beyond it, as for {8, 0}, and
    // the result is dereferenced unchecked.
    int FlagsAt(Vector2i cell) { return Raft().GetBoard().GetBoardCell(cell, true)->GetFlags(); }
    // Empty where there is no floor, so callers that use the result at once must know that one is
    // there.
    GameRaft::Construction FloorAt(Vector2i cell) { return Raft().GetBasementAtPosition(cell); }
};

/// Each refusal names the first thing the player must change, so that the words shown for it fit the case.
TEST_F(RaftTest, EachKindStandsOnlyWhereItsRulesAllowAndSaysWhyNot) {
    using enum PlacementRefusal;
    // The bench covers {0, 0} and {1, 0}. Top is a cell's edge towards lower x and Bottom the one
    // towards higher x, so the railing at {-1, -1} Top stands on the same edge as one at {-2, -1}
    // Bottom would.
    Place(ids::WORKBENCH, {0, 0});
    Place(RAILING, {-1, -1}, Top);
    const struct {
        const char* what;
        int model;
        Vector2i cell;
        RotationType rotation;
        PlacementRefusal refusal;
    } cases[] = {
        {"floor beside a floor", ids::FLOOR, {3, 0}, Top, None},
        {"floor at a corner only", ids::FLOOR, {3, 3}, Top, NotBesideRaft},
        {"floor on a floor", ids::FLOOR, {2, 0}, Top, DeckHere},
        {"floor past the playable cells", ids::FLOOR, {6, 0}, Top, BeyondReach},
        {"next grade on a floor", LASHED_FLOOR, {0, 0}, Top, None},
        {"next grade on water", LASHED_FLOOR, {3, 0}, Top, NeedsDeckBelow},
        {"a grade skipped", IRONCLAD_FLOOR, {0, 0}, Top, NeedsDeckBelow},
        {"box on the bench's second cell", ids::BOX, {1, 0}, Top, Taken},
        {"box on water", ids::BOX, {3, 0}, Top, NeedsDeck},
        {"bench over the edge", ids::WORKBENCH, {2, 1}, Top, NeedsDeck},
        {"bench along the edge", ids::WORKBENCH, {2, 1}, Left, None},
        {"bench across a wall", ids::WORKBENCH, {-2, -1}, Top, Fenced},
        {"wall through the bench", RAILING, {1, 0}, Top, Taken},
        {"wall on a taken edge, from the other side", RAILING, {-2, -1}, Bottom, Taken},
        {"wall held from across its edge", RAILING, {3, 0}, Top, None},
        {"wall facing open water", RAILING, {3, 0}, Bottom, NeedsDeck},
        {"trailer alongside", SKIFF, {3, 0}, Top, None},
        {"trailer on deck", SKIFF, {2, 1}, Top, NeedsOpenWater},
        {"trailer adrift", SKIFF, {4, 0}, Top, NotBesideRaft},
    };
    // Nothing is placed in this loop, so the cases do not affect one another. The yes-or-no answer
    // and the named reason are checked together because they must agree.
    for (const auto& each : cases) {
        const auto construction = Make(each.model, each.cell, each.rotation);
        EXPECT_EQ(Raft().CanPlaceConstruction(*construction), each.refusal == None) << each.what;
        EXPECT_EQ(Raft().FindPlacementRefusal(*construction), each.refusal) << each.what;
    }
}

/// Once floors cover every playable cell no floor fits anywhere, which is told apart from a wrong cell; what
/// stands on deck still finds room.
TEST_F(RaftTest, AFloorOnARaftAtItsLargestHasNoRoomAnywhere) {
    for (int x = -5; x <= 5; ++x) {
        for (int y = -5; y <= 5; ++y) {
            if (!Raft().GetBasementAtPosition({x, y})) {
                // Forced, because the fill starts at {-5, -5}, which touches no floor yet and
                // would be refused by the ordinary rules.
                ASSERT_TRUE(Raft().TryToPlaceConstruction(Make(ids::FLOOR, {x, y}), true));
            }
        }
    }
    const auto floor = Make(ids::FLOOR, {5, 0});
    EXPECT_FALSE(Raft().HasRoomFor(*floor->GetModel()));
    // The cell {5, 0} already has a floor, which would normally be answered with DeckHere. That no
    // cell is left at all takes precedence over what is wrong with this one.
    EXPECT_EQ(Raft().FindPlacementRefusal(*floor), PlacementRefusal::NoRoomAnywhere);
    const auto box = Make(ids::BOX, {0, 0});
    EXPECT_TRUE(Raft().HasRoomFor(*box->GetModel()));
    // One box blocks its own cell but leaves others free, so the same question for a box gives
    // Taken and not NoRoomAnywhere.
    Place(ids::BOX, {0, 0});
    EXPECT_EQ(Raft().FindPlacementRefusal(*Make(ids::BOX, {0, 0})), PlacementRefusal::Taken);
}

// Floors are laid out to x = 5, the last playable cell. The next cell, {6, 0}, refuses a floor
// although it lies beside one, but takes a skiff, and then refuses a second skiff. The board
// itself ends before {8, 0}.
TEST_F(RaftTest, OnlyTrailersUseTheReserveAndTheyBlockIt) {
    for (int x = 3; x <= 5; ++x) {
        Place(ids::FLOOR, {x, 0});
    }
    EXPECT_FALSE(Raft().CanPlaceConstruction(*Make(ids::FLOOR, {6, 0})));
    const auto skiff = Place(SKIFF, {6, 0});
    EXPECT_FALSE(Raft().CanPlaceConstruction(*Make(SKIFF, {6, 0})));
    EXPECT_FALSE(Raft().CanRemoveConstruction(*skiff));
    EXPECT_EQ(Raft().GetBoard().GetBoardCell({8, 0}, true), nullptr);
}

TEST_F(RaftTest, AFootprintMarksItsSeamAndTakesItAway) {
    constexpr int TAKEN = BoardCell::FLAG_BASE | BoardCell::FLAG_CONSTRUCTION;
    auto bench = Place(ids::WORKBENCH, {0, 0}, Top);
    // The edge between the bench's two cells is marked from both sides, as Bottom of {0, 0} and
    // Top of {1, 0}. These marks are what make a railing through the middle of the bench count as
    // taken.
    EXPECT_EQ(FlagsAt({0, 0}), TAKEN | BoardCell::FLAG_WALL_BOTTOM);
    EXPECT_EQ(FlagsAt({1, 0}), TAKEN | BoardCell::FLAG_WALL_TOP);
    Raft().RemoveConstruction(bench);

    bench = Place(ids::WORKBENCH, {0, 0}, Right);
    EXPECT_EQ(FlagsAt({0, 1}), TAKEN);
    EXPECT_EQ(FlagsAt({0, 0}), TAKEN | BoardCell::FLAG_WALL_LEFT);
    EXPECT_EQ(FlagsAt({0, -1}), BoardCell::FLAG_BASE | BoardCell::FLAG_WALL_RIGHT);
    // Back to a bare floor: taking the first bench away cleared both its piece flag and its half
    // of the seam.
    EXPECT_EQ(FlagsAt({1, 0}), BoardCell::FLAG_BASE);
}

// A railing rests on the floors at both sides of its edge. The one at {2, 0} Bottom has water
// beyond it and needs that floor; the one at {2, 1} Top is also held by {1, 1}, so {2, 1} may go.
TEST_F(RaftTest, AFloorStaysWhileAnythingRestsOnIt) {
    Place(ids::BOX, {0, 0});
    Place(RAILING, {2, 0}, Bottom);
    Place(RAILING, {2, 1}, Top);
    EXPECT_FALSE(Raft().CanRemoveConstruction(*FloorAt({0, 0})));
    EXPECT_FALSE(Raft().CanRemoveConstruction(*FloorAt({2, 0})));
    EXPECT_TRUE(Raft().CanRemoveConstruction(*FloorAt({2, 1})));

    // Removes from the back until a single piece is left, which may not be taken away however bare
    // it is.
    while (Raft().GetConstructions().size() > 1) {
        Raft().RemoveConstruction(Raft().GetConstructions().back());
    }
    EXPECT_FALSE(Raft().CanRemoveConstruction(*Raft().GetConstructions().front()));
}

// A pier of two floors off the square, with a skiff moored at its end: the player may take away floors, but
// never so that the raft falls apart or the skiff floats off; a raft that a shark has parted stays in the
// pieces it is in, and the player may still take floors away from it.
TEST_F(RaftTest, TheFloorsThatHoldTheRaftTogetherStay) {
    Place(ids::FLOOR, {3, 0});
    Place(ids::FLOOR, {4, 0});
    const auto skiff = Place(SKIFF, {5, 0});
    const struct {
        const char* what;
        Vector2i cell;
        bool removable;
    } cases[] = {
        {"a corner", {-2, -2}, true},
        {"the middle, with the floors all round it", {0, 0}, true},
        {"the pier's neck", {3, 0}, false},
        {"the pier's end, the skiff's only floor", {4, 0}, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Raft().CanRemoveConstruction(*FloorAt(each.cell)), each.removable) << each.what;
    }

    // With its move open the skiff does not count as adrift, even at {5, 4} where it touches no
    // floor. It is put back before the move is closed, so the checks below start from the old
    // mooring.
    skiff->OpenMove();
    skiff->SetPosition({5, 4});
    EXPECT_EQ(Raft().CountTrailersAdrift(), 0) << "dragged out to sea";
    skiff->SetPosition({5, 0});
    skiff->CloseMove();

    Raft().RemoveConstruction(skiff);
    EXPECT_TRUE(Raft().CanRemoveConstruction(*FloorAt({4, 0})));
    // Losing the neck leaves {4, 0} cut off from the square, two pieces in all. Taking {4, 0} away
    // then leaves one piece, and taking a corner leaves two; neither splits the raft any further,
    // so both are allowed.
    FloorAt({3, 0})->TakeDamage(500);
    ASSERT_EQ(Raft().GetBoard().CountFloorPieces(), 2);
    EXPECT_TRUE(Raft().CanRemoveConstruction(*FloorAt({4, 0}))) << "a piece of its own";
    EXPECT_TRUE(Raft().CanRemoveConstruction(*FloorAt({-2, -2})));
}

// The outer railing faces water and has no other floor, while the inner one is also held by the
// floor at {1, 0} and outlives this one.
TEST_F(RaftTest, ADestroyedFloorTakesWhatItAloneCarried) {
    const auto box = Place(ids::BOX, {2, 0});
    const auto outerRailing = Place(RAILING, {2, 0}, Bottom);
    const auto innerRailing = Place(RAILING, {2, 0}, Top);
    int destroyed = 0;
    GlobalEvents::Battle().RaftWasDestroyed.Add({this, [&] { ++destroyed; }});

    // The first hit leaves a damaged floor that asks for repair. The second destroys it, and the
    // need for repair goes with it.
    FloorAt({2, 0})->TakeDamage(40);
    EXPECT_TRUE(Raft().AnyConstructionRequiresRepair());
    FloorAt({2, 0})->TakeDamage(500);

    // The event comes once for the floor, not again for the box and the railing that went with it.
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(box->IsDestroyed() && outerRailing->IsDestroyed());
    EXPECT_FALSE(innerRailing->IsDestroyed());
    EXPECT_FALSE(Raft().AnyConstructionRequiresRepair());
    // The inner railing's edge is all that remains: the flags of the floor, the box and the outer
    // railing have been cleared.
    EXPECT_EQ(FlagsAt({2, 0}), BoardCell::FLAG_WALL_TOP);

    EXPECT_FALSE(Raft().RemoveConstruction(box));
    ExpectError("wasn't found to be removed");
}

TEST_F(RaftTest, APieceThatGoesDownSaysSoAndABoxSendsAllItHeldByMail) {
    std::vector<std::string> warnings;
    // The handler writes to a local vector by reference, so the token is kept to end the
    // subscription before that vector goes away.
    const MessageToken token = MessageHub::Subscribe<GameWarningMessage>(
        {this, [&](const GameWarningMessage& warning) { warnings.push_back(warning.content); }});
    const auto box = Place(ids::BOX, {2, 0});
    // Fetched while the box still stands, so that its inventory can be looked at after the box is
    // gone.
    const auto storage = Production().GetExternalStorage(*box);
    records::Inventory& stored = storage->GetInventory();
    Put(*stored.GetItemSlots()[0], ids::PLANK, 9);
    Put(*stored.GetItemSlots()[1], ids::RUSTY_KEY, 1);

    FloorAt({2, 0})->TakeDamage(500);

    ASSERT_TRUE(box->IsDestroyed());
    const records::Inventory& mail = Get<GameProfile>().GetMailBox();
    EXPECT_EQ(Count(mail, ids::RUSTY_KEY), 1);
    EXPECT_EQ(Count(mail, ids::PLANK), 9);
    EXPECT_TRUE(InventoryExtension::IsEmpty(stored)) << "sent, not copied";
    // The order is part of the check: the floor is reported first, then the box that stood on it.
    // A box with contents is reported as a lost storage, an empty one further down as a lost
    // piece.
    EXPECT_THAT(warnings,
                ElementsAre(HasSubstr("DECK_LOST_TO_THE_SEA"), HasSubstr("STORAGE_LOST_TO_THE_SEA")));

    // Empty, a piece is still lost, and what it stood for on the raft with it (a quest may count it).
    for (const auto& [model, cell] : {std::pair{ids::BOX, Vector2i{-2, 0}}, {ids::RAIN_CATCHER, {-2, 2}}}) {
        // Cleared for each piece, so that the list below holds just the two messages of this one.
        warnings.clear();
        const auto empty = Place(model, cell);
        FloorAt(cell)->TakeDamage(500);
        ASSERT_TRUE(empty->IsDestroyed());
        EXPECT_THAT(warnings,
                    ElementsAre(HasSubstr("DECK_LOST_TO_THE_SEA"), HasSubstr("PIECE_LOST_TO_THE_SEA")))
            << cell.x << "," << cell.y;
    }
    MessageHub::Unsubscribe(token);
}

/// A finished craft is owed as its products; one that has not run its time has made nothing yet, so what it
/// cost comes back instead.
TEST_F(RaftTest, AStationThatGoesDownSendsWhatItOwesByMailAndSaysSoOnce) {
    std::vector<std::string> warnings;
    const MessageToken token = MessageHub::Subscribe<GameWarningMessage>(
        {this, [&](const GameWarningMessage& warning) { warnings.push_back(warning.content); }});
    const auto bench = Place(ids::WORKBENCH, {1, 2});
    const auto catcher = Place(ids::RAIN_CATCHER, {-2, 2});
    const auto harpoon = Place(ids::HARPOON, {-2, -2});
    const auto engine = Build(ids::STEAM_ENGINE, {0, 3});
    // The engine's own store is filled so that the end of the test can tell whether a moored
    // trailer keeps what it holds when the floor beside it goes.
    Put(*Storage(*engine).GetItemSlots()[0], ids::FUEL, 15);
    Give(ids::SCRAP, 3);
    for (int craft = 0; craft < 3; ++craft) {
        ASSERT_EQ(Production().CraftRecipe(Recipe(ids::MAKE_NAILS), bench.get()), ProductionStatus::Started);
    }
    const auto workstation = Production().GetWorkstation(*bench);
    // A craft takes 6, so the 15 skipped in all make two and a half crafts. The refresh after the
    // first 6 hands over the first craft's nails, so the bench owes something in each state:
    // handed over, finished but waiting, and unfinished.
    Time::Skip(6);
    WorkstationExtension::Refresh(*workstation);
    Time::Skip(9); // The second craft is done but not handed over, the third halfway.
    Get<RainCatcherManager>().Fill();
    // Counts the first slot alone. The later checks expect twice this amount, as the catcher's two
    // slots fill equally.
    const int water =
        Production().GetRainCatcher(*catcher)->GetSlots()[0]->GetItemSlot().GetItemInSlot().GetCount();
    ASSERT_GT(water, 0);

    // The first two cells both lie under the bench, so the second must not report it again. The
    // last is the floor next to the engine, which is moored at {0, 3}.
    for (const Vector2i cell :
         {Vector2i{1, 2}, Vector2i{2, 2}, Vector2i{-2, 2}, Vector2i{-2, -2}, Vector2i{0, 2}}) {
        FloorAt(cell)->TakeDamage(500);
    }

    ASSERT_TRUE(bench->IsDestroyed() && catcher->IsDestroyed() && harpoon->IsDestroyed());
    const records::Inventory& mail = Get<GameProfile>().GetMailBox();
    // Two finished crafts at 2 nails each make 4. The third was stopped halfway, so its 1 scrap
    // comes back and no nails are sent for it.
    EXPECT_EQ(Count(mail, ids::NAILS), 4);
    EXPECT_EQ(Count(mail, ids::SCRAP), 1);
    EXPECT_EQ(Count(mail, ids::RAINWATER), 2 * water);
    EXPECT_FALSE(WorkstationExtension::HasAnyItemInSlot(*workstation)) << "sent, not copied";
    EXPECT_THAT(warnings, Contains(HasSubstr("DECK_LOST_TO_THE_SEA")).Times(5)) << "one for each floor";
    // With the five floor messages taken out, the rest can be compared in order: the bench, the
    // rain catcher and then the harpoon.
    std::erase_if(warnings,
                  [](const std::string& warning) { return warning.find("DECK_LOST") != std::string::npos; });
    EXPECT_THAT(warnings,
                ElementsAre(HasSubstr("STATION_LOST_TO_THE_SEA"), HasSubstr("STATION_LOST_TO_THE_SEA"),
                            HasSubstr("PIECE_LOST_TO_THE_SEA")))
        << "the harpoon held nothing";

    warnings.clear();
    const auto keptCatcher = Place(ids::RAIN_CATCHER, {0, -2});
    Get<RainCatcherManager>().Fill();
    // Unlike a loss to the sea, this puts the collected water in the player's pockets and sends no
    // warning.
    Raft().RemoveConstruction(keptCatcher); // Put away by the player, which the water does not forbid.
    EXPECT_EQ(Carried(ids::RAINWATER), 2 * water);
    EXPECT_THAT(warnings, IsEmpty());

    EXPECT_FALSE(engine->IsDestroyed()) << "a trailer stays moored";
    EXPECT_EQ(Count(Storage(*engine), ids::FUEL), 15);
    EXPECT_EQ(Count(mail, ids::FUEL), 0);
    MessageHub::Unsubscribe(token);
}

// At 100 nothing is owed. At 90 each ingredient already costs 1, so a small loss is not rounded
// down to nothing, and at 1 the price has risen only to 2 and 1. The value() and at() calls throw
// if there is no price or it has fewer than two ingredients.
TEST_F(RaftTest, ARepairCostsTheLostShareButLessThanTheRecipe) {
    const auto priceAt = [this](int durability) {
        FloorAt({0, 0})->SetDurability(durability);
        const auto price = FloorAt({0, 0})->GetRepairPrice().value();
        return std::vector{price.at(0).count, price.at(1).count};
    };
    EXPECT_THAT(priceAt(100), ElementsAre(0, 0));
    EXPECT_THAT(priceAt(90), ElementsAre(1, 1));
    EXPECT_THAT(priceAt(1), ElementsAre(2, 1));
}

// The upgraded floor goes in under a standing box and takes the place of the old one, which is why
// the raft still counts 25 floors afterwards. Consecutive ids show that both pieces draw on one
// counter.
TEST_F(RaftTest, TheSaveHoldsUpgradesAndDamageButNoHalfMadeMove) {
    const auto box = Place(ids::BOX, {1, 1});
    const std::uint32_t floorId = Place(LASHED_FLOOR, {1, 1})->GetId();
    EXPECT_EQ(floorId, box->GetId() + 1);
    box->TakeDamage(1);
    box->OpenMove();
    // The move is left open when the game restarts, so the box must come back at {1, 1}, with its
    // cell flagged as taken, and not at {5, 5}. The one point of damage taken before must come
    // back with it.
    box->SetPosition({5, 5});

    Restart(0);
    EXPECT_EQ(Raft().GetRaftBasesCount(), 25);
    EXPECT_EQ(FloorAt({1, 1})->GetId(), floorId);
    EXPECT_TRUE(Raft().GetConstructionAtPosition({1, 1}, ConstructionType::Storage));
    EXPECT_TRUE(Raft().AnyConstructionRequiresRepair());
    EXPECT_EQ(FlagsAt({1, 1}), BoardCell::FLAG_BASE | BoardCell::FLAG_CONSTRUCTION);
}

TEST_F(RaftTest, WhatIsBeingDraggedStandsOrFallsWithTheFloorItCameFrom) {
    const auto box = Place(ids::BOX, {0, 0});
    // Clearing the flags and opening the move puts the box in the state of a piece being dragged:
    // it is off the board's cells but still belongs to {0, 0}.
    Raft().GetBoard().RemoveConstructionFlags(*box);
    box->OpenMove();

    box->SetPosition({4, 4});
    FloorAt({2, 2})->SetDurability(0);
    EXPECT_FALSE(box->IsDestroyed());

    // The box now hovers over a sound floor, which does not save it: the floor that counts is the
    // one at {0, 0}, where the move began.
    box->SetPosition({1, 1});
    FloorAt({0, 0})->SetDurability(0);
    EXPECT_TRUE(box->IsDestroyed());
}

// Force lets a piece skip the rule about neighbours, as the filling of the whole board above
// relies on, but not the limit on how many of its kind may stand.
TEST_F(RaftTest, ALimitHoldsEvenWithForce) {
    const auto table = Place(ids::RESEARCH_TABLE, {0, 0});
    EXPECT_EQ(Cells::GetLimitString(table->GetModel(), Raft()), "1/1");
    EXPECT_FALSE(Raft().TryToPlaceConstruction(Make(ids::RESEARCH_TABLE, {1, 1}), true));
}

TEST_F(RaftTest, PointsAndCellsConvertBothWays) {
    // A cell is 2 units wide, so {1, -2} lies at x = 2 and z = -4. Going back, the nearest cell
    // wins: -0.9 is -0.45 of a cell and gives 0, and 1.1 is 0.55 and gives 1.
    EXPECT_EQ(Cells::BoardToWorld({1, -2}), Vec3(2, 0, -4));
    EXPECT_EQ(Cells::WorldToBoard({-0.9f, 0, 1.1f}), (Vector2i{0, 1}));
    // One cell past the negative edge, to show that the conversion works for water off the board
    // and does not clamp or round towards zero.
    const int beyondEdge = -Cells::GetRaftMaxSize() / 2 - 1;
    const Vector2i water{beyondEdge, beyondEdge};
    EXPECT_EQ(Cells::WorldToBoard(Cells::BoardToWorld(water)), water);
    // The bench covers two cells, so its world position is read back together with its rotation;
    // each of the four must lead to the same starting cell.
    for (const RotationType rotation : {Top, Right, Bottom, Left}) {
        const auto bench = Make(ids::WORKBENCH, {-3, 2}, rotation);
        const models::ConstructionModel& model = *bench->GetModel();
        EXPECT_EQ(Cells::GetBoardPosition(model, bench->GetWorldPosition(), rotation), bench->GetPosition());
        EXPECT_EQ(Cells::GetBoardRotation(model, Cells::GetWorldRotation(model, rotation).y), rotation);
    }
    // Angles may come in negative: -180 is the same half turn as 180.
    EXPECT_EQ(Cells::GetBoardRotation(*FloorAt({})->GetModel(), -180), Bottom);
}

TEST_F(RaftTest, TheClosestCellIsFoundRingByRing) {
    Place(ids::BOX, {-1, -1});
    Board& board = Raft().GetBoard();
    // With false the free starting cell is itself the answer. With true it is passed over, and as
    // the box holds {-1, -1}, the search settles on {0, -1}.
    EXPECT_EQ(board.GetClosestEmptyCellOnRaft({0, 0}, false), (Vector2i{0, 0}));
    EXPECT_EQ(board.GetClosestEmptyCellOnRaft({0, 0}, true), (Vector2i{0, -1}));
    // The starting point may lie off the raft: from {9, 9} the nearest floor is the corner {2, 2}.
    // The search does not go on for ever, though, and from {90, 0} it gives up with no result.
    EXPECT_EQ(board.GetClosestAnyCellOnRaft({9, 9}), (Vector2i{2, 2}));
    EXPECT_EQ(board.GetClosestAnyCellOnRaft({90, 0}), std::nullopt);
}

} // namespace

} // namespace tide
