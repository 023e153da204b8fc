/*
 * Checks when particles appear and when they run out, for a burst that is used again and for a
 * steady stream.
 */
#include "engine/render/ParticleSystem.h"

#include "support/EngineTest.h"

namespace tide {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, APooledBurstGoesOffWhereItIsPutAndReportsItsEndEachTime) {
    SceneNode& node = SceneNode::Create("Splash");
    auto& splash = node.AddComponent<ParticleSystem>(ParticleSettings{.burst = 5, .lifetime = 0.5f});
    int endings = 0;
    splash.onFinished.Add({this, [&endings] { ++endings; }});

    for (int use = 1; use <= 2; ++use) {
        // The node is moved after it is switched on, yet the burst must start at the new place, so
        // particles may not be emitted during activation itself.
        node.SetActive(true).SetPosition({use, 0, 0});
        RunFrames();
        ASSERT_EQ(splash.GetParticles().size(), 5u);
        EXPECT_EQ(splash.GetParticles().front().position, node.GetPosition());
        RunSeconds(1);
        EXPECT_EQ(endings, use);
        node.SetActive(false);
    }
}

TEST_F(ParticleSystemTest, AStreamKeepsItsRateAndDrainsOnceStopped) {
    auto& rain = SceneNode::Create("Rain").AddComponent<ParticleSystem>(
        ParticleSettings{.rate = 20, .lifetime = 2, .variety = 0, .playsOnEnable = false});
    RunSeconds(1);
    EXPECT_FALSE(rain.IsAlive());

    rain.Play();
    RunSeconds(1);
    rain.Stop();
    RunSeconds(0.5);
    // One second at 20 a second leaves 20 particles, the oldest now 1.5 seconds old and still
    // within its lifetime of 2. Two seconds later all have expired.
    EXPECT_NEAR(static_cast<double>(rain.GetParticles().size()), 20, 1);
    RunSeconds(2);
    EXPECT_FALSE(rain.IsAlive());
}

} // namespace tide
