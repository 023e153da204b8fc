#include "game/player/navigation/CreatureDodge.h"
#include "engine/physics/Collider.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "support/EngineTest.h"
#include "support/Scenery.h"

#include <optional>

namespace tide {

namespace {

using CreatureDodge = EngineTest;

constexpr Vec3 HERO{0, 0, 0};
constexpr Vec3 GOAL{0, 0, 4};
/// A little right of the way to the goal: passed on its left, the goal's side.
constexpr Vec3 CRAB{0.3f, 0.4f, 1};
constexpr Vec3 LEFT_ROCK{-0.9f, 1, 0.9f};
constexpr Vec3 RIGHT_ROCK{1.2f, 1, 0.25f};
constexpr Vec3 ROCK_SIZE{0.6f, 2, 1.5f};

/// A creature in the way is passed on the goal's side, unless a rock closes that side further on and the
/// other is open: a crab that held the hero against a rock stalled his walk to what he had tapped.
TEST_F(CreatureDodge, ACreatureIsPassedOnTheGoalsSideUnlessARockClosesItAndTheOtherIsOpen) {
    struct Case {
        const char* rocks;
        std::optional<Vec3> left;
        std::optional<Vec3> right;
        bool isPassedOnTheLeft;
    };
    const Case cases[] = {
        {"none", std::nullopt, std::nullopt, true},
        {"on the left", LEFT_ROCK, std::nullopt, false},
        {"on the right", std::nullopt, RIGHT_ROCK, true},
        {"on both sides", LEFT_ROCK, RIGHT_ROCK, true},
    };
    AddBox(CRAB, Vec3(0.8f), "Crab").GetNode().SetLayer(LayerMaskStruct::Enemy);
    for (const Case& each : cases) {
        std::vector<SceneNode*> rocks;
        for (const std::optional<Vec3>& rock : {each.left, each.right}) {
            if (rock) {
                rocks.push_back(&AddBox(*rock, ROCK_SIZE, "Rock").GetNode());
            }
        }
        RunFrames();
        const Vec3 way = walking::PassCreatures(HERO, GOAL - HERO, GOAL, walking::Body{.radius = 0.3f});
        EXPECT_EQ(way.x < 0, each.isPassedOnTheLeft)
            << "rocks " << each.rocks << ": heads " << way.x << ", " << way.z;
        for (SceneNode* rock : rocks) {
            rock->Destroy();
        }
        RunFrames();
    }
}

} // namespace

} // namespace tide
