// The watchdog's trial of a tap on a station from past its neighbour: on the late save's raft, whose chests
// stand in a row along its east side, and on a raft with an engine moored behind two stations.

#include "drive/driver/monkey/RuleWatch.h"
#include "drive/driver/monkey/Trials.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/WindowType.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/GameRaft.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "platform/storage/Files.h"
#include "scenarios/world/IslandScenario.h"

#include <gmock/gmock.h>

namespace tide {

namespace {

using testing::IsEmpty;

class TapWatch : public IslandScenario {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/late/Profile.save"));
        IslandScenario::SetUp();
        rules.emplace(*driver);
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
        driver->Wait(0.5);
    }
    void TearDown() override { rules.reset(); }

    std::optional<RuleWatch> rules;
    RandomGenerator random{1};
};

TEST_F(TapWatch, ATapOnAChestFromPastTheNextOfItsRowEndsAtIt) {
    const std::vector<SceneNode*> chests = FindNodesAt("Raft/RaftChest3");
    const auto middle = std::ranges::find_if(
        chests, [](const SceneNode* chest) { return Distance(chest->GetPosition(), Vec3(8, 0, -4)) < 0.5f; });
    ASSERT_NE(middle, chests.end());
    Trials(*driver, *rules, random).TapThingFromBeyond(**middle);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    EXPECT_EQ(std::ranges::count(ListOpenWindows(), "Storage"), 1);
}

/// A new game on a raft of four floors by three, with an engine moored off its north edge behind a harpoon
/// and a rain catcher: the deck comes within reach of the engine beside them, and nowhere else.
class TapWatchOnAMooredEngine : public IslandScenario {
protected:
    void SetUp() override {
        IslandScenario::SetUp();
        for (int cell = 0; cell < 12; ++cell) {
            if (const Vector2i place{cell % 4, cell / 4}; !Raft().GetBasementAtPosition(place)) {
                Place(FLOOR, place);
            }
        }
        Place(HARPOON, {1, 2});
        Place(RAIN_CATCHER, {2, 2});
        engine = Place(ENGINE, {1, 3});
        rules.emplace(*driver);
    }
    void TearDown() override { rules.reset(); }

    static constexpr int FLOOR = 184;
    static constexpr int HARPOON = 3572;
    static constexpr int RAIN_CATCHER = 1210;
    static constexpr int ENGINE = 293;

    static GameRaft& Raft() { return *InjectHelper::GetGameRaft(); }

    std::shared_ptr<GameConstruction> Place(int model, Vector2i cell) {
        const auto construction = GameConstruction::Instantiate(
            *DataEditor::GetModelByBexelId<models::ConstructionModel>(std::to_string(model)), cell);
        Raft().PlaceConstruction(construction, /*force=*/true);
        driver->RunFrames(3);
        return construction;
    }

    std::shared_ptr<GameConstruction> engine;
    std::optional<RuleWatch> rules;
    RandomGenerator random{1};
};

/// From past the harpoon, the tap walks the hero over the deck to the engine; a swim for it is a fault.
TEST_F(TapWatchOnAMooredEngine, ATapFromPastItsNeighbourKeepsTheHeroOnTheDeck) {
    const auto built = Scenes::FindComponents<GameConstructionBeh>();
    const auto beh = std::ranges::find(built, engine, &GameConstructionBeh::GetGameConstruction);
    ASSERT_NE(beh, built.end());
    Trials(*driver, *rules, random).TapThingFromBeyond((*beh)->GetNode());
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    EXPECT_EQ(std::ranges::count(ListOpenWindows(), "SteamEngine"), 1);
}

} // namespace

} // namespace tide
