/*
 * Tries the check that a hero has room to stand between his death bag and the solids around it.
 * Each test lays colliders about a bag at the origin, runs the check on that ground and compares
 * the lines it reports, where no line means enough room.
 */
#include "check/checks/BagRoom.h"

#include "engine/physics/Collider.h"
#include "game/player/PlayerSpawnerBeh.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// A patch of ground whose death bag lies at the middle, among solids laid out as the islands lay theirs.
class BagRoom : public EngineTest {
protected:
    void SetUp() override {
        SceneNode& managers = ground.AddChild("Managers");
        managers.SetActive(false); // Only its links are read.
        managers.AddComponent<PlayerSpawnerBeh>().deathBagPoint = ground.AddChild("DeathBagPoint");
    }

    // The second part of the place is the world's z, and height is its y.
    void AddPost(const std::string& name, Vec2 at, float radius, float height = 0) {
        ground.AddChild(name, {at.x, height, at.y}).AddComponent<CapsuleCollider>(radius, 3.0f);
    }

    std::vector<std::string> Check() {
        Findings findings;
        CheckBagRoom(ground, "Patch", findings);
        return findings.GetLines();
    }

    SceneNode& ground = SceneNode::Create("Static");
};

TEST_F(BagRoom, NamesASolidTooNearForTheHeroToStandBetweenItAndTheBag) {
    AddPost("Crystal", {1.5f, 0}, 0.5f); // 1.0 of room.
    AddPost("Cargo", {0, -2.2f}, 0.5f);  // 1.7 of room, enough.
    EXPECT_THAT(Check(), ElementsAre(AllOf(HasSubstr("Patch: the death bag at (0.0, 0.0)"),
                                           HasSubstr("Static/Crystal"), HasSubstr("1.00"))));
}

TEST_F(BagRoom, MeasuresABoxFromItsNearestFaceAsItIsTurned) {
    // The box is 6 long and centred 3 away. Turned, its near face is 3 - 0.25 = 2.75 off;
    // unturned, half its length reaches the bag, 3 - 3 = 0.
    SceneNode& wall = ground.AddChild("Wall", {0, 0, 3}).SetLocalEuler({0, 90, 0});
    wall.AddComponent<BoxCollider>(Vec3(0.5f, 3, 6));
    EXPECT_THAT(Check(), IsEmpty()) << "Turned, it stands 3 off";
    wall.SetLocalEuler({0, 0, 0});
    EXPECT_THAT(Check(), SizeIs(1)) << "Lengthwise it comes to the bag";
}

TEST_F(BagRoom, LetsPassWhatIsOffItsFloorOrNoSolidAtAll) {
    AddPost("Ledge", {1, 0}, 0.5f, 3); // On the cliff above.
    // This one reaches the bag itself, so only being a trigger can excuse it.
    ground.AddChild("Trigger", {0.5f, 0, 0}).AddComponent<CapsuleCollider>(0.5f, 3.0f).SetTrigger(true);
    EXPECT_THAT(Check(), IsEmpty());
}

} // namespace
} // namespace tide
