/*
 * Drives the pool with requests, returns and preloads of templates registered by name, and checks
 * which copies come back and when. The fixture collects each answer in got in the order it
 * arrives, and counts how often the Barrel template is built. A first request for a name is
 * answered only once frames have run, so the tests run frames before they read got.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/core/scene/ObjectsPool.h"
#include "game/core/scene/SelfRemoval.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

using testing::ElementsAre;

class ObjectsPoolTest : public EngineTest {
protected:
    ObjectsPoolTest() {
        Template::Register("Barrel", [this](SceneNode&) { ++builtCount; });
    }

    void Request(const std::string& name = "Barrel") {
        ObjectsPool::GetInstantiatedObject(name, {this, [this](SceneNode* copy) { got.emplace_back(copy); }});
    }

    std::vector<Ref<SceneNode>> got;
    int builtCount = 0;
};

TEST_F(ObjectsPoolTest, WaitingCallersGetACopyEachAndReturnedOnesComeBackLastFirst) {
    Request();
    Request();
    EXPECT_TRUE(got.empty());
    RunFrames();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(got[0], got[1]);

    ObjectsPool::ReturnObject(got[0]);
    ObjectsPool::ReturnObject(got[1]);
    // The repeated return must leave no second entry, or the two requests below would both get
    // got[1].
    ObjectsPool::ReturnObject(got[1]);
    Scenes::Register("Island", [](Scene&) {});
    Scenes::Load("Island");
    RunFrames();
    // Two idle copies are waiting, so both requests are answered within the call and need no
    // frame.
    Request();
    Request();
    EXPECT_THAT(got, ElementsAre(got[0], got[1], got[1], got[0]));
    EXPECT_EQ(got[0]->GetPath(), "Pool/Barrel");
    EXPECT_FALSE(got[0]->IsActiveInHierarchy());
    EXPECT_EQ(builtCount, 2);
}

TEST_F(ObjectsPoolTest, AFailedLoadAnswersEveryoneAndIsTriedAgain) {
    bool isPreloadOver = false;
    Request("Crate");
    ObjectsPool::PreloadObject("Crate", {this, [&] { isPreloadOver = true; }});
    RunFrames();
    ExpectError("Couldn't load asset by name Crate");
    // A failed load still answers, with null, and lets the waiting preload finish.
    EXPECT_THAT(got, ElementsAre(nullptr));
    EXPECT_TRUE(isPreloadOver);

    Template::Register("Crate", [](SceneNode&) {});
    Request("Crate");
    RunFrames();
    EXPECT_TRUE(got.at(1));
}

TEST_F(ObjectsPoolTest, PreloadingLeavesOneCopyAndACallerThatIsGoneTakesNone) {
    auto caller = std::make_unique<Object>();
    // This caller is destroyed before the load ends, so no copy is built for it and only the
    // preload's counts.
    ObjectsPool::GetInstantiatedObject("Barrel", {caller.get(), [] {}});
    ObjectsPool::PreloadObject("Barrel");
    caller.reset();
    RunFrames();

    Request();
    EXPECT_TRUE(got.at(0));
    EXPECT_EQ(builtCount, 1);

    std::optional<Sprite*> sprite;
    ObjectsPool::GetSprite("Barrel", {this, [&](Sprite* answer) { sprite = answer; }});
    EXPECT_THAT(sprite, testing::Optional(nullptr));
}

TEST_F(ObjectsPoolTest, StrangersAndForgottenCopiesAreDestroyed) {
    const Ref<SceneNode> stranger = SceneNode::Create("Driftwood");
    Request();
    RunFrames();
    ObjectsPool::ReturnObject(stranger);
    ObjectsPool::ReturnAllObjects();
    // After ReturnAllObjects the pool no longer keeps this copy as its own, so returning it
    // destroys it.
    ObjectsPool::ReturnObject(got.at(0));
    ObjectsPool::ReturnObject(nullptr);
    EXPECT_FALSE(stranger);
    EXPECT_FALSE(got[0]);
}

TEST_F(ObjectsPoolTest, AnEffectReturnsItselfAfterRealTime) {
    Template::Register("Splash",
                       [](SceneNode& root) { root.AddComponent<ObjectAutoDestruction>().timeOut = 2; });
    Request("Splash");
    // The copy is handed out during these two one-second frames, so its time-out of 2 isn't
    // reached before the third.
    RunFrames(2, 1);
    EXPECT_TRUE(got.at(0)->IsActiveInHierarchy());
    RunFrames(1, 1);
    EXPECT_EQ(got[0]->GetPath(), "Pool/Splash");
}

} // namespace
} // namespace tide
