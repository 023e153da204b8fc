/*
 * Moves a character controller over decks, walls, steps and terrain and checks where it ends up,
 * how fast it reports going and whether it stays grounded. Move takes a displacement, so speeds
 * are multiplied by the frame time first. Most tests go through Walk, which runs a frame before
 * each move and adds a downward pull, because the controller gets no gravity of its own. Expected
 * positions follow from the scenery's edges and the body's radius.
 */
#include "engine/physics/CharacterController.h"
#include "support/EngineTest.h"
#include "support/Scenery.h"

namespace tide {
namespace {

constexpr float FRAME = 1.0f / 60;
constexpr float RADIUS = 0.35f;
constexpr float FALL_SPEED = 3;

class CharacterControllerTest : public EngineTest {
protected:
    /// Walks for a second, pressed down as gravity would; returns the number of frames spent in the air.
    int Walk(Vec3 velocity, float fallSpeed = FALL_SPEED) {
        int airborneFrames = 0;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames();
            // The default fall speed of 3 presses him down by 0.05 in each frame, enough to keep
            // contact with the ground. Tests on slopes pass a smaller one so that the pull does
            // not hide a loss of contact.
            controller.Move((velocity - axis::UP * fallSpeed) * FRAME);
            airborneFrames += controller.IsGrounded() ? 0 : 1;
        }
        return airborneFrames;
    }

    // Lays 49 tiles, each 2 wide, with their tops at height 0. The deck reaches from -7 to 7 on
    // both axes, with seams at the odd coordinates between.
    static void AddRaft() {
        for (int x = -3; x <= 3; ++x) {
            for (int z = -3; z <= 3; ++z) {
                AddBox(Vec3(2 * x, -0.2f, 2 * z), {2, 0.4f, 2});
            }
        }
    }

    SceneNode& hero = SceneNode::Create("Hero");
    CharacterController& controller = hero.AddComponent<CharacterController>(RADIUS);
};

TEST_F(CharacterControllerTest, GlidesOverTheSeamsOfAdjoiningFloors) {
    AddRaft();
    hero.SetPosition({-6, 0, -5});
    // In 2.5 seconds he goes from (-6, -5) to (4, 2.5), crossing seams on both axes. The downward
    // 0.1 must not show in the velocity, since the floor takes it up.
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        controller.Move(Vec3(4, -0.1f, 3) * FRAME);
        ASSERT_TRUE(controller.IsGrounded()) << frame;
        ASSERT_TRUE(IsNear(controller.GetVelocity(), {4, 0, 3}, 0.01f)) << frame;
    }
}

TEST_F(CharacterControllerTest, SlidesAlongWallsStopsInCornersAndIgnoresTriggers) {
    AddRaft();
    // The trigger stands across his way before the wall, so reaching the wall proves that he
    // passed through it.
    AddBox({0.5f, 1, 0}, {0.1f, 2, 9}).SetTrigger(true);
    // Three boxes form one wall with its face at x = 1, so sliding along it also crosses the
    // joints between them.
    for (const float z : {-1.0f, 1.0f, 3.0f}) {
        AddBox({1.5f, 1, z}, {1, 2, 2});
    }
    AddBox({0, 1, 4}, {4, 2, 1});
    Walk({3, 0, 2});
    // The wall stops x at 1 - 0.35 = 0.65 while z covers its full 2. In the second walk the other
    // wall, with its face at 3.5, stops z at 3.15.
    EXPECT_TRUE(IsNear(hero.GetPosition(), {1 - RADIUS, 0, 2}, 0.01f));
    Walk({3, 0, 2});
    EXPECT_TRUE(IsNear(hero.GetPosition(), {1 - RADIUS, 0, 3.5f - RADIUS}, 0.01f));
    EXPECT_TRUE(IsNear(controller.GetVelocity(), {}, 0.01f));

    // One huge move must stop at the wall too, instead of jumping over it to free space behind.
    controller.Move({50, 0, 0});
    EXPECT_NEAR(hero.GetPosition().x, 1 - RADIUS, 0.01f);
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToItsOffsetAtAnyPace) {
    AddRaft();
    SceneNode& step = AddBox({}, {8, 1, 8}).GetNode();
    for (const float speed : {1.0f, 6.0f}) {
        for (const float height : {0.05f, 0.29f, 0.33f, 0.6f}) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << ", height " << height);
            // The box is 1 high, so this puts its top at exactly the tested height and its near
            // edge at x = 0.5. He ends either on top or still at 0, never part of the way up.
            step.SetPosition({4.5f, height - 0.5f, 0});
            hero.SetPosition({});
            Walk({speed, 0, 0});
            EXPECT_NEAR(hero.GetPosition().y, height <= controller.stepOffset ? height : 0, 0.01f);
        }
    }
}

TEST_F(CharacterControllerTest, FallsOffTheDeckAndClimbsBackFromTheWater) {
    AddRaft();
    hero.SetPosition({6.5f, 0, 1});
    Walk({2, 0, 0});
    EXPECT_FALSE(controller.IsGrounded());
    EXPECT_LT(hero.GetPosition().y, -0.5f);

    // The deck lies 0.7 above his feet, so the offset has to exceed that. The walk has no fall
    // speed, because nothing below would keep him from sinking before he reached the edge.
    controller.stepOffset = 0.8f;
    hero.SetPosition({8, -0.7f, 1});
    Walk({-2, 0, 0.5f}, 0);
    EXPECT_TRUE(IsNear(hero.GetPosition(), {6, 0, 1.5f}, 0.05f));
}

TEST_F(CharacterControllerTest, WalksUpGentleSlopesOnlyAndSlipsDownSteepOnes) {
    AddTerrain(8, [](float x, float) {
        // The ground is flat from -1 to 1, climbs at 0.7 (about 35 degrees) on the positive side
        // and at 1.5 (about 56 degrees) on the other.
        return x > 0 ? std::max(x - 1, 0.0f) * 0.7f : std::max(-x - 1, 0.0f) * 1.5f;
    });
    EXPECT_EQ(Walk({4, 0, 1}, 0.1f), 0);
    // The ground at x = 4 is 2.1 high. A round foot touches a slope beside its lowest point, which
    // lifts him by 0.35 * (sqrt(1.49) - 1), about 0.08, to 2.18.
    EXPECT_TRUE(IsNear(hero.GetPosition(), {4, 2.18f, 1}, 0.02f));
    EXPECT_EQ(Walk({-4, 0, 0}, 0.1f), 0);

    Walk({-4, 0, 0}, 0.1f);
    EXPECT_LT(hero.GetPosition().y, 0.1f);
    // Set down above the steep side, where the ground is 1.5 high, he must slide to the bottom
    // with no sideways speed of his own.
    hero.SetPosition({-2, 2, 0});
    Walk({}, 6);
    EXPECT_LT(hero.GetPosition().y, 0.1f);
}

TEST_F(CharacterControllerTest, KeepsItsFeetOnRollingGround) {
    const auto heightAt = [](float x, float z) {
        return std::sin(x * 0.6f) * 0.7f + std::cos(z * 0.9f) * 0.4f;
    };
    AddTerrain(30, heightAt);
    hero.SetPosition({-20, 2, -20});
    // Lets him drop from height 2 to the ground first, so that the frames in the air counted below
    // belong to walking alone.
    Walk({});
    for (const Vec3& velocity :
         {Vec3(5, 0, 0), Vec3(4, 0, 4), Vec3(-1, 0, 6), Vec3(3, 0, -3), Vec3(0, 0, 5)}) {
        // A walk lasts one second, so the velocity is also the distance covered. The goal's height
        // is taken from the ground and not from this sum.
        const Vec3 goal = hero.GetPosition() + velocity;
        EXPECT_EQ(Walk(velocity, 0.1f), 0);
        EXPECT_TRUE(IsNear(hero.GetPosition(), {goal.x, heightAt(goal.x, goal.z), goal.z}, 0.15f));
    }
}

TEST_F(CharacterControllerTest, LeavesWhatItWasPlacedInAndIsStoppedByOthers) {
    AddRaft();
    hero.SetPosition({0.3f, -0.5f, 0});
    // Even a move of zero length pushes him out of the deck he overlaps, straight up and without
    // shifting him sideways.
    controller.Move({});
    EXPECT_TRUE(IsNear(hero.GetPosition(), {0.3f, 0, 0}));

    SceneNode::Create("Boar").SetPosition({2, 0, 0}).AddComponent<CharacterController>(0.5f);
    Walk({3, 0, 0});
    // Two bodies keep the sum of their radii apart: 2 - 0.5 - 0.35 = 1.15.
    EXPECT_TRUE(IsNear(hero.GetPosition(), {1.5f - RADIUS, 0, 0}, 0.01f));
}

/// Squeezed past a chest by a lane narrower than he is, along the deck's edge, the walker is pressed out of
/// the chest only as far as his breadth, in long frames as in short ones: a long stride slid round the
/// chest's corner in one piece flung him past the deck's edge and into the sea.
TEST_F(CharacterControllerTest, SlidesPastACornerInLongFramesAsInShortOnes) {
    constexpr float BREADTH = 0.45f;
    constexpr float SPEED = 2.8f;
    constexpr float CHEST_SIDE = -2.5f;
    // The chest's side is at z = -2.5, so his centre belongs at -2.95. The goal at -2.9 lies 0.05
    // too close, which keeps pressing him against the chest as he passes.
    constexpr Vec3 GOAL{0.85f, 0, -2.9f};
    AddRaft();
    AddBox({2, 0.5f, -2}, {1.2f, 1, 1});
    hero.SetPosition({-6, 0, 6});
    SceneNode& broad = SceneNode::Create("Broad");
    auto& body = broad.AddComponent<CharacterController>(BREADTH);
    // The strides are about 0.047 and 0.28 long; the long one could carry him round much of the
    // corner in a single move.
    for (const float frame : {FRAME, 0.1f}) {
        SCOPED_TRACE(testing::Message() << "frames of " << frame << " s");
        broad.SetPosition({2.885f, 0, -2.848f});
        float farthest = 0;
        while (Distance(Flattened(broad.GetPosition()), GOAL) > SPEED * frame) {
            RunFrames();
            body.Move(Normalized(GOAL - Flattened(broad.GetPosition())) * SPEED * frame - axis::UP * 0.01f);
            // Measures how far his centre goes beyond -2.95, the line where he just touches the
            // chest. The largest value is kept, so a brief swerve counts even if he comes back.
            farthest = std::max(farthest, CHEST_SIDE - BREADTH - broad.GetPosition().z);
        }
        EXPECT_LT(farthest, 0.01f) << "pressed so far past the breadth of the lane";
    }
}

} // namespace
} // namespace tide
