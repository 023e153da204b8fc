#include "content/templates/hero/Hero.h"
#include "drive/driver/monkey/Solids.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "platform/storage/Files.h"
#include "scenarios/world/IslandScenario.h"

namespace tide {

namespace {

constexpr float DRAWN_REACH = 0.6f; ///< Of the rain catcher's poles and leaves, from its middle.
constexpr float GRAZE = 0.05f;      ///< How far his body may touch into a thing.

/// The middle save, whose first free floor lies just before a rain catcher.
class StandingAtLaunch : public IslandScenario {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/middle/Profile.save"));
        IslandScenario::SetUp();
    }

    /// The solid thing that his drawn body stands within, if any.
    static std::string FindStoodIn() {
        const auto inside = FindSolidWithin(Hero(), GRAZE);
        return inside ? inside->solid->GetNode().GetPath() : "";
    }
};

/// Seen from above, what is drawn of it stands within what stops the hero, so that he never stands among it.
TEST_F(StandingAtLaunch, TheRainCatcherIsDrawnWithinItsSolidFootprint) {
    const SceneNode& catcher = *FindNodesAt("RaftRainCatcher").at(0);
    std::optional<Bounds> solid;
    for (const Collider* collider : catcher.GetComponentsInChildren<Collider>()) {
        if (!collider->IsTrigger()) {
            solid ? solid->Encapsulate(collider->GetBounds()) : void(solid = collider->GetBounds());
        }
    }
    ASSERT_TRUE(solid);
    for (const MeshRenderer* part : catcher.GetComponentsInChildren<MeshRenderer>()) {
        const Bounds drawn = part->GetBounds();
        for (const int axis : {0, 2}) {
            EXPECT_GE(drawn.GetMin()[axis], solid->GetMin()[axis] - GRAZE) << part->GetNode().GetPath();
            EXPECT_LE(drawn.GetMax()[axis], solid->GetMax()[axis] + GRAZE) << part->GetNode().GetPath();
        }
    }
}

TEST_F(StandingAtLaunch, TheHeroStandsClearOfTheRainCatcherAndStaysOutOfIt) {
    const Vec3 catcher = FindNodesAt("RaftRainCatcher").at(0)->GetPosition();
    driver->Wait(1);
    EXPECT_EQ(FindStoodIn(), "") << "at launch";
    EXPECT_GT(Distance(Hero().GetPosition(), catcher), 1.5f) << "at launch, on a free floor of his own";

    // It stands up the screen from him: he walks on into it.
    for (int step = 0; step < 20; ++step) {
        driver->HoldKey(Key::W, 0.1);
        driver->Wait(0.5);
        EXPECT_EQ(FindStoodIn(), "") << "after " << step << " steps";
        // Its poles stand at its corners and its leaves reach out over them, at the height of his chest.
        EXPECT_GT(Distance(Flattened(Hero().GetPosition()), Flattened(catcher)) - HERO_BODY_RADIUS,
                  DRAWN_REACH - GRAZE)
            << "after " << step << " steps, among its poles and leaves";
    }
}

} // namespace

} // namespace tide
