/*
 * Puts enemy conditions and a collider resizer on scene nodes and checks what they report after
 * frames or events have passed. The two condition tests build their node switched off, fill in its
 * fields, then switch it on, so the components wake with their settings in place. Time moves only
 * through RunFrames, at sixty frames a second.
 */
#include "engine/inject/Container.h"
#include "engine/physics/Collider.h"
#include "game/core/events/CollisionEventArgs.h"
#include "game/core/toolkit/events/ListenerAsset.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/player/combat/ColliderEnlargers.h"
#include "game/sea/enemies/conditions/ContactConditions.h"
#include "game/sea/enemies/conditions/ListOfActionsCondition.h"
#include "support/EngineTest.h"

namespace tide {

namespace {

using EnemyParts = EngineTest;

struct CountedAction : ActionBase {
    int plays = 0;
    void Play() override { ++plays; }
};

TEST_F(EnemyParts, AListPlaysEachActionOnceAtItsTimeInEveryVisit) {
    SceneNode& state = SceneNode::Create("State").SetActive(false);
    auto& list = state.AddComponent<ListOfActionsCondition>(0.5f);
    auto& early = state.AddComponent<CountedAction>();
    auto& late = state.AddComponent<CountedAction>();
    late.startTime = 0.75f;

    for (const int visit : {1, 2}) {
        state.SetActive(true);
        EXPECT_EQ(early.plays, visit);
        EXPECT_FALSE(list.IsMet());
        // 36 frames are 0.6 seconds: past the list's 0.5, short of the late action's 0.75. The 60
        // frames after them carry the visit beyond both.
        RunFrames(36);
        EXPECT_TRUE(list.IsMet());
        EXPECT_EQ(late.plays, visit - 1);
        RunFrames(60);
        EXPECT_EQ(late.plays, visit);
        state.SetActive(false);
    }
}

TEST_F(EnemyParts, DebrisIsInTheTriggerUntilTheLastPieceLeaves) {
    auto& channel = Assets::Make<ListenerAsset>();
    SceneNode& node = SceneNode::Create("State").SetActive(false);
    auto& latest = node.AddComponent<InTriggerCondition>();
    auto& counting = node.AddComponent<DebrisInTriggerCondition>();
    latest.listener = counting.listener = channel;
    node.SetActive(true);
    const auto report = [&channel](bool onEnter) {
        channel.Invoke({}, std::make_shared<CollisionEventArgs>(CollisionEventArgs{.onEnter = onEnter}));
    };

    // Two pieces enter and one leaves. The plain condition goes by the last report, so it is
    // unmet; the counting one still holds 2 - 1 = 1.
    for (const bool onEnter : {true, true, false}) {
        report(onEnter);
    }
    EXPECT_FALSE(latest.IsMet());
    EXPECT_TRUE(counting.IsMet());
    report(false);
    EXPECT_FALSE(counting.IsMet());
}

TEST_F(EnemyParts, TheAttackBoxGrowsToTheHerosReachAndKeepsItsNearFace) {
    models::HeroConfig hero;
    hero.attackDistance = 4;
    const auto container = std::make_shared<Container>();
    container->BindInstance(hero);
    SceneNode& node = SceneNode::Create("Reach");
    auto& box = node.AddComponent<BoxCollider>(Vec3(1), Vec3(0, 0, 0.5f));
    container->AddComponent<AttackColliderEnlarger>(node);
    RunFrames();
    // The near face lies at 0.5 - 0.5 = 0 before and at 2 - 4 / 2 = 0 after, so the box grows only
    // away from the hero.
    EXPECT_EQ(box.GetSize(), Vec3(1, 1, 4));
    EXPECT_EQ(box.GetCenter(), Vec3(0, 0, 2));
}

} // namespace

} // namespace tide
