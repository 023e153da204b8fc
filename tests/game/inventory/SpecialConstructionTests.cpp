/*
 * Puts a harpoon and a rain catcher through their work on a raft. Each test builds a small node
 * tree in code, makes a template and then an instance of it, and ties that to a construction on
 * the raft. The results are read from a target that records its hits, from the hero's items and
 * statuses, and from the nodes that the component shows or hides.
 */
#include "RaftServices.h"
#include "engine/scene/Template.h"
#include "game/core/events/RaftEvents.h"
#include "game/core/messages/MessageHub.h"
#include "game/core/messages/UiMessages.h"
#include "game/data/rules/production/FeatureExtensions.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/rendering/ConstructionRendererHelper.h"
#include "game/raft/special/HarpoonLogic.h"
#include "game/raft/special/RainCatcherBeh.h"
#include "game/raft/special/RainCatcherManager.h"

namespace tide {
namespace {

using namespace ids;

/// Notes the hits that it takes.
class Target final : public DefaultDamageHandler {
public:
    using DefaultDamageHandler::TakeDamage;
    int TakeDamage(const AreaDamageInfo&) override { return 0; }
    // emplace_back returns the new element, so the damage is handed back as it came. The target's
    // health never falls, so it is there for the next shot.
    int TakeDamage(int damage) override { return hits.emplace_back(damage); }
    [[nodiscard]] int GetCurrentHP() const override { return 1; }
    [[nodiscard]] int GetMaxHP() const override { return 1; }
    [[nodiscard]] bool IsAlive() const override { return true; }

    std::vector<int> hits;
};

void BuildHarpoon(SceneNode& root) {
    auto& harpoon = root.AddComponent<HarpoonLogic>();
    harpoon.radiusQuadTrm = root.AddChild("Range");
    harpoon.rotationTrm = root.AddChild("Tower");
    harpoon.arrowTrm = harpoon.rotationTrm->AddChild("Arrow");
    harpoon.allUpgrades = root.AddChild("Upgrades");
    harpoon.allUpgrades->AddChild("Barbs");
}

void BuildRainCatcher(SceneNode& root) {
    root.AddComponent<ConstructionRenderer>();
    root.AddComponent<RainCatcherBeh>().notificator = root.AddChild("Marker");
}

class SpecialConstructionTest : public RaftServicesTest {
protected:
    template <class T> T& Make(void (*build)(SceneNode&)) {
        Template::Register("UnderTest", build);
        SceneNode& node = Template::Get("UnderTest")->Instantiate({.container = &GetContainer()});
        // The root must have a ConstructionRenderer. BuildRainCatcher adds one, but BuildHarpoon
        // does not, so there the HarpoonLogic itself has to be found as one.
        node.GetComponent<ConstructionRenderer>()->Init(Get<ConstructionRendererHelper>());
        return *node.GetComponent<T>();
    }
};

TEST_F(SpecialConstructionTest, TheHarpoonTurnsPaysAndHitsSharksWithinReach) {
    auto& harpoon = Make<HarpoonLogic>(BuildHarpoon);
    const auto construction = Build(HARPOON, {-1, 0});
    harpoon.SetCurrentConstruction(construction);
    auto& shark = SceneNode::Create("Shark").SetPosition({0, -1, -6}).AddComponent<Target>();
    Give(BOLT, 2);
    // Gives the cell a basement, which the call below dereferences.
    Build(FLOOR, {4, 0});

    harpoon.DefendAgainst(shark, *Raft().GetBasementAtPosition({4, 0}));
    RunSeconds(4);
    harpoon.DefendAgainst(shark, *Raft().GetBasementAtPosition({1, 2}));
    RunSeconds(1.9);
    EXPECT_EQ(Carried(BOLT), 2) << "out of reach at first, and then still turning";
    RunSeconds(0.8);
    ASSERT_THAT(shark.hits, testing::ElementsAre(10));

    const auto* barbs = Model<models::HarpoonUpgrade>(2201);
    const auto record = Production().GetConstructionHarpoon(*construction);
    EXPECT_FALSE(harpoon.allUpgrades->GetChildren()[0]->IsActiveSelf());
    ConstructionHarpoonExtension::AddUpgrade(*record, barbs);
    GlobalEvents::Raft().HarpoonUpgrade.Invoke(record, barbs);
    EXPECT_TRUE(harpoon.allUpgrades->GetChildren()[0]->IsActiveSelf());
    Give(BOLT, 1);
    RunSeconds(5);
    // The first hit cost one of the two bolts. With the new one, two are left for these five
    // seconds, and both strike with the upgrade's damage on top of 10.
    EXPECT_THAT(shark.hits, testing::ElementsAre(10, 10 + barbs->damage, 10 + barbs->damage));
    EXPECT_EQ(harpoon.arrowTrm->GetLocalPosition(), Vec3(0));
}

TEST_F(SpecialConstructionTest, RainFillsTheCatcherAndTheHeroDrinksOnlyWhatIsNeeded) {
    auto& catcher = Make<RainCatcherBeh>(BuildRainCatcher);
    catcher.Construct(Build(RAIN_CATCHER, {0, 0}), Raft(),
                      *catcher.GetNode().GetComponent<ConstructionRenderer>(), true);
    Get<RainCatcherManager>().OnRain(true);
    EXPECT_FALSE(catcher.notificator->IsActiveSelf());
    Get<RainCatcherManager>().OnRain(false);
    EXPECT_TRUE(catcher.notificator->IsActiveSelf());

    auto& statuses = Get<StatusController>();
    // If he starts from a full 100, the first drink gives back the 10 lost here. The later loss of
    // 50 leaves him at 50, and the 70 at the end means a drink of 20 that empties the catcher.
    statuses.ChangeStatus(HeroStatType::Water, -10, {});
    int warnings = 0;
    // The callback refers to a local counter, so it must be unsubscribed before the test ends.
    // Doing so right after the first drink keeps the second out of the count.
    const MessageToken token = MessageHub::Subscribe<GameWarningMessage>({this, [&warnings] { ++warnings; }});
    catcher.Interact();
    MessageHub::Unsubscribe(token);
    EXPECT_TRUE(catcher.HaveWater());
    EXPECT_EQ(warnings, 0) << "a drink that quenched him says nothing of the water left";
    statuses.ChangeStatus(HeroStatType::Water, -50, {});
    catcher.Interact();
    EXPECT_EQ(statuses.GetStatusValue(HeroStatType::Water), 70);
    EXPECT_FALSE(catcher.notificator->IsActiveSelf());
}

} // namespace
} // namespace tide
