/*
 * Checks that searching for a component of a final class gives the same answers as walking the
 * node tree would. Buoys are added in an order that differs from that of their nodes, then nodes
 * are moved and destroyed, and the result is compared after each step. Inactive nodes are skipped
 * unless asked for.
 */
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

/// A final class, which searches find through the list of components made of it.
class Buoy final : public Component {};

class Searches : public EngineTest {};

TEST_F(Searches, AFinalClassIsFoundWhereAWalkOfTheNodesWouldFindIt) {
    EXPECT_EQ(Scenes::FindComponent<Buoy>(), nullptr);

    SceneNode& stowed = SceneNode::Create("hold").AddChild("stowed").SetActive(false);
    Buoy& asleep = stowed.AddComponent<Buoy>();
    EXPECT_EQ(Scenes::FindComponent<Buoy>(), nullptr) << "it lies under a node that is switched off";
    EXPECT_EQ(Scenes::FindComponent<Buoy>(Search::IncludeInactive), &asleep);
    EXPECT_EQ(stowed.GetComponentInChildren<Buoy>(), &asleep) << "the node searched from is not asked";
    EXPECT_EQ(SceneNode::Create("deck").GetComponentInChildren<Buoy>(), nullptr)
        << "it is not below the deck";

    SceneNode& bow = SceneNode::Create("bow");
    // Made in the order aft, onRail, onBow, while the nodes' order is bow, rail, stern, so a list
    // kept in order of creation would give the wrong first one.
    Buoy& aft = SceneNode::Create("stern").AddComponent<Buoy>();
    Buoy& onRail = bow.AddChild("rail").AddComponent<Buoy>();
    Buoy& onBow = bow.AddComponent<Buoy>();
    EXPECT_EQ(Scenes::FindComponent<Buoy>(), &onBow) << "the first in the nodes' order, not the first made";
    EXPECT_THAT(Scenes::FindComponents<Buoy>(), testing::ElementsAre(&onBow, &onRail, &aft));
    Scenes::FindNode("stern")->SetSiblingIndex(0);
    EXPECT_THAT(Scenes::FindComponents<Buoy>(), testing::ElementsAre(&aft, &onBow, &onRail));

    onBow.Destroy();
    // The roots are hold, deck, bow and stern, so index 3 puts stern last again and onRail comes
    // first.
    aft.GetNode().SetSiblingIndex(3);
    EXPECT_EQ(Scenes::FindComponent<Buoy>(), &onRail);
    onRail.Destroy();
    EXPECT_EQ(Scenes::FindComponent<Buoy>(), &aft);
    Scenes::FindNode("stern")->Destroy();
    EXPECT_EQ(Scenes::FindComponent<Buoy>(), nullptr);
    EXPECT_THAT(Scenes::FindComponents<Buoy>(Search::IncludeInactive), testing::ElementsAre(&asleep));
    RunFrames();
    // Destroying the parent must also take the inactive buoy out of the results, which a search
    // limited to active nodes would not reveal.
    Scenes::FindNode("hold")->Destroy();
    RunFrames();
    EXPECT_THAT(Scenes::FindComponents<Buoy>(Search::IncludeInactive), testing::IsEmpty());
}

} // namespace
} // namespace tide
