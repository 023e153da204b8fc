/*
 * Checks audio sources on two levels: the voices they keep, which follow the engine's clock, and
 * the device that mixes those voices on other threads. SDL's driver is chosen through the
 * environment, which has to be set before the AudioDevice is made. Tests of voices run engine
 * time, while tests of the mixer wait in real time.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace tide {
namespace {

class AudioTest : public EngineTest {
protected:
    // The environment belongs to the whole process, so a driver left set here would carry over
    // into later tests.
    ~AudioTest() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    /// The device works on other threads; the engine's clock stands still meanwhile.
    template <class Condition> bool Await(Condition isMet) {
        // Gives up after 10,000 rounds of 2 ms, which is at least 20 seconds. The frames last 0
        // seconds, so voices do not age while waiting.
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
    // The shots start at 0 and 0.6 s and last a second: both sound at 0.6, one is left at 1.2, and
    // none at 1.8.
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
    // A second Play must not add a second voice; the count below stays 1. Two of the four seconds
    // of fade give a volume of 0.5.
    source.Play();
    RunSeconds(2);
    ASSERT_EQ(AudioSource::GetVoices().size(), 1u);
    EXPECT_NEAR(AudioSource::GetVoices()[0].GetVolume(), 0.5f, 0.02f);

    source.mute = true;
    EXPECT_EQ(AudioSource::GetVoices().at(0).GetVolume(), 0);
    source.GetNode().SetActive(false);
    // A source on an inactive node must not start a one-shot either.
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

TEST_F(AudioTest, MutingAndUnmutingGlideRatherThanClick) {
    constexpr float HUM_HERTZ = 441; // A whole number of waves in a second, so the loop has no seam.
    constexpr float HUM_LEVEL = 0.5f;
    const TemporaryFolder folder;
    const std::filesystem::path mix = folder.GetPath() / "mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", mix.c_str(), true);
    {
        // The inner block ends the device before the file is read, so that the recording is
        // complete by then.
        const AudioDevice device;
        source.clip = Assets::Make<AudioClip>(1.0f, [](std::span<float> samples) {
            for (std::size_t index = 0; index < samples.size(); ++index) {
                samples[index] = HUM_LEVEL * std::sin(2 * PI * HUM_HERTZ * index / AudioClip::SAMPLE_RATE);
            }
        });
        source.loop = true;
        source.Play();
        ASSERT_TRUE(Await([&] { return device.CountSounding() == 1; }));
        for (const bool isMuted : {true, false, true, false}) {
            std::this_thread::sleep_for(std::chrono::milliseconds(120));
            source.mute = isMuted;
            RunFrames(1, 0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
    }
    std::ifstream recorded(mix, std::ios::binary);
    std::vector<std::int16_t> samples(std::filesystem::file_size(mix) / sizeof(std::int16_t));
    recorded.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    // Without this an empty recording would pass, as its steepest step is 0.
    ASSERT_GT(samples.size(), AudioClip::SAMPLE_RATE / 2u);
    int steepest = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        steepest = std::max(steepest, std::abs(samples[index] - samples[index - 1]));
    }
    // The hum alone changes by at most 2 pi f / rate of its level from one sample to the next.
    const float humSteepest = 2 * PI * HUM_HERTZ / AudioClip::SAMPLE_RATE * HUM_LEVEL * INT16_MAX;
    // A hard cut at a crest would jump by about 16,000, half of INT16_MAX, within one sample. The
    // extra fifth leaves room for the slope of the glide itself.
    EXPECT_LT(steepest, 1.2f * humSteepest);
}

} // namespace
} // namespace tide
