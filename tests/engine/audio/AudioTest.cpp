#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

#include <cstdlib>
#include <thread>

namespace tide {
namespace {

class AudioTest : public EngineTest {
protected:
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    /// The device works on other threads; the engine's clock stands still meanwhile.
    template <class Condition> bool Await(Condition isMet) {
        for (int attempt = 0; attempt < 10'000 && !isMet(); ++attempt) {
            RunFrames(1, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return isMet();
    }

    AudioClip& beep = Assets::Make<AudioClip>(1.0f, [](std::span<float> samples) { samples[0] = 1; });
    AudioSource& source = SceneNode::Create("Source").AddComponent<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceOneShotsOverlapAndEndUnsynthesised) {
    setenv("SDL_AUDIODRIVER", "none", true);
    const AudioDevice device;
    const auto& clip = Assets::Make<AudioClip>(1.0f, [](std::span<float>) { FAIL() << "synthesised"; });
    source.PlayOneShot(clip);
    RunSeconds(0.6);
    source.PlayOneShot(clip);
    EXPECT_EQ(AudioSource::GetVoices().size(), 2u);
    RunSeconds(0.6);
    EXPECT_EQ(AudioSource::GetVoices().size(), 1u);
    RunSeconds(0.6);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(device.IsOpen());
}

TEST_F(AudioTest, ALoopFadesInPlaysOnWhenMutedAndStopsWithItsNode) {
    source.clip = beep;
    source.loop = true;
    source.fadeInSeconds = 4;
    source.Play();
    source.Play();
    RunSeconds(2);
    ASSERT_EQ(AudioSource::GetVoices().size(), 1u);
    EXPECT_NEAR(AudioSource::GetVoices()[0].GetVolume(), 0.5f, 0.02f);

    source.mute = true;
    EXPECT_EQ(AudioSource::GetVoices().at(0).GetVolume(), 0);
    source.GetNode().SetActive(false);
    source.PlayOneShot(beep);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheMixerFollowsTheVoices) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const AudioDevice device;
    source.clip = beep;
    source.loop = true;
    source.Play();
    EXPECT_TRUE(Await([&] { return device.CountSounding() == 1; }));
    source.GetNode().Destroy();
    EXPECT_TRUE(Await([&] { return device.CountSounding() == 0; }));
}

} // namespace
} // namespace tide
