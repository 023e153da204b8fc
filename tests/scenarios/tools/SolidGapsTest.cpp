/*
 * Checks the finder of slots between solid obstacles: gaps that let a walker part of the way in
 * but not through. Each test lays capsules and boxes under one shared ground node, runs the check
 * over it and reads the text lines that come back. Things stay on the ground until they are
 * destroyed, so a layout that must not mix with the next one is cleared first.
 */
#include "check/checks/SolidGaps.h"

#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A patch of ground with upright round solids on it, laid out as the islands lay theirs.
class SolidGaps : public EngineTest {
protected:
    // The solid sits on a child, so the thing's scale applies to its radius: 0.5 at a scale of 1.6
    // blocks 0.8 round. The y of the spot is laid along the world's z.
    SceneNode& AddPost(const std::string& name, Vec2 at, float radius, float scale = 1) {
        SceneNode& thing = ground.AddChild(name, {at.x, 0, at.y}).SetLocalScale(scale);
        thing.AddChild("Obstacle").AddComponent<CapsuleCollider>(radius, 3.0f);
        return thing;
    }

    // Starts from empty findings at every call, so a test can change the ground and check again
    // without seeing earlier lines.
    std::vector<std::string> Check() {
        Findings findings;
        CheckSolidGaps(ground, "Patch", findings);
        return findings.GetLines();
    }

    SceneNode& ground = SceneNode::Create("Static");
};

// The gap is the distance less both radii: 1.3 leaves 0.3 and 1.85 leaves 0.85, both faults, while
// 2.0 leaves 1.0 and passes. At 1.0 and 0.8 nothing is left between the two, so there is no slot
// to name.
TEST_F(SolidGaps, NamesOnlyAGapThatTakesSomeOfTheHeroButNotAllOfHim) {
    struct Case {
        const char* what;
        float apart; ///< Between the two middles, each solid 0.5 round.
        bool isFault;
    } const cases[] = {
        {"touching", 1.0f, false},        {"overlapping", 0.8f, false}, {"a slot", 1.3f, true},
        {"just too narrow", 1.85f, true}, {"wide enough", 2.0f, false},
    };
    for (const Case& each : cases) {
        SceneNode& left = AddPost("Chest", {0, 0}, 0.5f);
        SceneNode& right = AddPost("Cargo", {each.apart, 0}, 0.5f);
        EXPECT_EQ(!Check().empty(), each.isFault) << each.what;
        // Posts left standing would be measured against the next pair, which is placed from the
        // same origin.
        left.Destroy();
        right.Destroy();
        RunFrames();
    }
}

TEST_F(SolidGaps, NamesBothThingsWhereTheyStandAndMeasuresAtTheirScale) {
    AddPost("Chest", {2, 0}, 0.5f);
    AddPost("Rock", {4, 0}, 0.5f, 1.6f); // 0.8 round: 0.7 apart, where 1.0 round it would leave 1.0.
    // If the scale were ignored, 2 - 0.5 - 0.5 would leave 1.0, which is wide enough, and no line
    // would come at all.
    EXPECT_THAT(Check(), ElementsAre(AllOf(HasSubstr("Patch: Static/Chest at (2.0, 0.0)"),
                                           HasSubstr("Static/Rock at (4.0, 0.0)"), HasSubstr("0.70"))));
}

TEST_F(SolidGaps, AGapClosedByAThirdSolidOrOneUnderTheSeaIsNone) {
    AddPost("Stake", {0, 0}, 0.3f);
    AddPost("Stake", {1.2f, 0}, 0.3f);
    // Asserted first: 1.2 - 0.3 - 0.3 leaves a faulty 0.60, so the empty result below is owed to
    // the third stake.
    ASSERT_THAT(Check(), Contains(HasSubstr("0.60")));
    // It stands 0.6 from either stake, the sum of two radii, and so touches both.
    AddPost("Between", {0.6f, 0}, 0.3f);
    EXPECT_THAT(Check(), IsEmpty()) << "the stake between them closes the slot";

    // These two leave 6.3 - 5 - 1.0 = 0.3, a fault on land, so only their depth of -3 can excuse
    // them.
    AddPost("Floe", {5, 0}, 0.5f).SetPosition({5, -3, 0});
    AddPost("Stack", {6.3f, 0}, 0.5f).SetPosition({6.3f, -3, 0});
    EXPECT_THAT(Check(), IsEmpty()) << "out in the sea, where no hero walks";
}

// From its middle the box reaches 1 along x and 0.5 along z, and the post takes up 0.5 more. Off
// the long side, 1.3 leaves 0.3 and 2.1 leaves 1.1; turned by 90, 1.8 off the short end leaves
// 0.3. The corner at (1, 0.5) is 0.71 from (1.5, 1), which leaves 0.21, though along either axis
// alone nothing would be left.
TEST_F(SolidGaps, MeasuresABoxFromItsNearestFaceOrCornerAsItIsTurned) {
    struct Case {
        const char* what;
        Vec2 post; ///< A post 0.5 round, beside a box 2 wide and 1 deep at the middle.
        float yaw; ///< Of the box.
        bool isFault;
    } const cases[] = {
        {"a slot off its long side", {0, 1.3f}, 0, true},
        {"wide enough off its long side", {0, 2.1f}, 0, false},
        {"off its short end, turned", {0, 1.8f}, 90, true},
        {"off its corner", {1.5f, 1}, 0, true},
        {"touching its face", {0, 1}, 0, false},
    };
    for (const Case& each : cases) {
        SceneNode& hut = ground.AddChild("Hut").SetLocalEuler({0, each.yaw, 0});
        hut.AddChild("Obstacle").AddComponent<BoxCollider>(Vec3(2, 3, 1));
        SceneNode& chest = AddPost("Chest", each.post, 0.5f);
        EXPECT_EQ(!Check().empty(), each.isFault) << each.what;
        hut.Destroy();
        chest.Destroy();
        RunFrames();
    }
}

TEST_F(SolidGaps, FindsTheSlotBetweenTwoBoxesAtTheCornerOfEither) {
    ground.AddChild("Cargo").AddChild("Obstacle").AddComponent<BoxCollider>(Vec3(2, 3, 1));
    // Turned by 45, the hull points a corner at the cargo, 0.71 from its own middle: 2.6 - 0.71 -
    // 1 leaves about 0.89, a fault. Unturned, its face would leave 1.1 and pass.
    SceneNode& hull = ground.AddChild("Hull", {2.6f, 0, 0.4f}).SetLocalEuler({0, 45, 0});
    hull.AddChild("Obstacle").AddComponent<BoxCollider>(Vec3(1, 3, 1));
    EXPECT_THAT(Check(), ElementsAre(AllOf(HasSubstr("Static/Cargo"), HasSubstr("Static/Hull"))));
    // The corner now lies at about x 0.89, inside the cargo, which reaches to 1.
    hull.SetPosition({1.6f, 0, 0.4f});
    EXPECT_THAT(Check(), IsEmpty()) << "Its corner in the cargo's side";
}

/// Two round solids of one thing that stand apart leave a notch between them that wedges a walker, as
/// between two things; the boxes laid round what a thing draws meet edge to edge, and a trigger stops nobody.
TEST_F(SolidGaps, ANotchBetweenTheRoundPartsOfOneThingIsNamedButNotTheSeamsOfItsBoxes) {
    SceneNode& lamp = AddPost("LampPost", {0, 0}, 0.15f);
    // Middles 0.45 apart, less two radii of 0.15, leave the 0.15 that is reported.
    lamp.AddChild("Obstacle", {0.45f, 0, 0}).AddComponent<CapsuleCollider>(0.15f, 3.0f);
    // It is as far from the first post as the second one is, so it would add a line of its own if
    // triggers counted.
    lamp.AddChild("Zone", {0, 0, 0.45f}).AddComponent<CapsuleCollider>(0.15f, 3.0f).SetTrigger(true);
    EXPECT_THAT(Check(), ElementsAre(AllOf(HasSubstr("Static/LampPost at (0.0, 0.0) and Static/LampPost"),
                                           HasSubstr("a gap of 0.15"))));
    // Its notch would still be reported and spoil the empty result expected of the tent.
    lamp.Destroy();
    RunFrames();

    SceneNode& tent = ground.AddChild("Tent", {5, 0, 0});
    tent.AddChild("Obstacle").AddComponent<BoxCollider>(Vec3(2, 3, 0.3f));
    // Turned, it is 0.3 thick along x and starts at 1.001, while the first box ends at 1: a seam
    // of 0.001.
    tent.AddChild("Obstacle", {1.151f, 0, 0.6f})
        .SetLocalEuler({0, 90, 0})
        .AddComponent<BoxCollider>(Vec3(1.5f, 3, 0.3f));
    EXPECT_THAT(Check(), IsEmpty()) << "the seam between two of its boxes";
}

} // namespace
} // namespace tide
