/*
 * Checks which clips are heard for which event, and measures the clips themselves. The event tests
 * start SoundsManager, publish messages or invoke global events, and then list the voices that are
 * playing and not muted. The later tests synthesise the samples of each clip and judge peak,
 * loudness and brightness by calculation, so nobody has to listen. Reading the cues also moves
 * time on, so each call to HearCues reports only what has started since the one before.
 */
#include "content/sounds/Sounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Math.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/SettingsEvents.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/core/messages/MessageHub.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/core/messages/UiMessages.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/models/items/ItemEnums.h"
#include "game/fx/audio/AudioSettings.h"
#include "game/fx/audio/PlaySimpleSound.h"
#include "game/fx/audio/SoundsManager.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace tide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The level, in dB of full scale, of the loudest tenth of a second, heard as the ear weighs it: through a
/// high pass at 500 Hz, which leaves out the lows that sound far softer than they measure.
float GetLoudness(const std::vector<float>& samples) {
    constexpr float CORNER_HERTZ = 500;
    constexpr std::size_t WINDOW = AudioClip::SAMPLE_RATE / 10;
    // This is the decay for each sample of a one-pole low pass with its corner at 500 Hz.
    const float keep = std::exp(-2 * PI * CORNER_HERTZ / AudioClip::SAMPLE_RATE);
    // Entry n holds the summed squares of the first n samples, so the energy of any window is one
    // subtraction. The leading zero lets the first window start at the first sample.
    std::vector<double> energy{0};
    float low = 0;
    for (const float sample : samples) {
        // The filter follows the slow part of the signal, and subtracting it from the sample
        // leaves the high part, which is what gets squared.
        low = keep * low + (1 - keep) * sample;
        energy.push_back(energy.back() + (sample - low) * (sample - low));
    }
    double loudest = 0;
    // The window moves on by one sample at a time. A clip shorter than a tenth of a second has no
    // full window, so loudest stays 0 and the result is minus infinity.
    for (std::size_t end = WINDOW; end < energy.size(); ++end) {
        loudest = std::max(loudest, energy[end] - energy[end - WINDOW]);
    }
    // Dividing by the window gives the mean square, hence 10 and not 20 before the logarithm: a
    // mean square of 0.01 gives -20 dB.
    return static_cast<float>(10 * std::log10(loudest / WINDOW));
}

/// Where the sound's energy sits, in hertz, from how steeply its samples change: hiss is high, a hum low.
float GetBrightness(const std::vector<float>& samples) {
    double energy = 0;
    double change = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        energy += samples[index] * samples[index];
        change += (samples[index] - samples[index - 1]) * (samples[index] - samples[index - 1]);
    }
    // For a pure tone, the change between neighbouring samples is 2 sin(pi f / rate) times as
    // strong as the tone itself, and this solves that for f. If change equals energy, the arcsine
    // of one half is pi / 6 and the answer is a sixth of the sample rate.
    return static_cast<float>(AudioClip::SAMPLE_RATE / PI * std::asin(std::sqrt(change / energy) / 2));
}

class SoundsTest : public EngineTest {
protected:
    SoundsTest() { RegisterSounds(); }

    // Names come in the order of the engine's voices, which lets tests check the order of the cues
    // as well as their presence.
    static std::vector<std::string> ListAudible(bool loops) {
        std::vector<std::string> names;
        for (const Voice& voice : AudioSource::GetVoices()) {
            if (voice.loops == loops && !voice.source->mute) {
                names.push_back(voice.clip->GetName());
            }
        }
        return names;
    }

    /// The cues that are playing, which it then lets end.
    std::vector<std::string> HearCues() {
        std::vector<std::string> names = ListAudible(false);
        // A single step of two seconds lets the cues run out. The names are taken before it, as
        // the voices would be gone afterwards.
        RunFrames(1, 2);
        return names;
    }
};

TEST_F(SoundsTest, EachEventPlaysItsCueOnceAcrossSceneLoads) {
    // Nothing is listening before Init, so this click must be neither heard nor kept for later.
    SoundsManager::PlaySound(SoundsManager::SoundType::Click);
    SoundsManager::Init();
    // A second Init must not subscribe again, or each event below would sound twice. The scene
    // load then checks that the subscriptions survive it.
    SoundsManager::Init();
    Scenes::Register("Elsewhere", [](Scene&) {});
    Scenes::Load("Elsewhere");
    EXPECT_THAT(HearCues(), IsEmpty());

    MessageHub::Publish<OnButtonClicked>(this);
    MessageHub::Publish<ConstructionWasAccepted>(this);
    MessageHub::Publish<ConstructionWasStashed>(this);
    MessageHub::Publish<ConstructionWasDiscarded>(this);
    EXPECT_THAT(HearCues(), ElementsAre("SoundClick", "SoundConstructionAdded", "SoundConstructionRemoved",
                                        "SoundConstructionRemoved"));

    const InventoryEvents& inventory = GlobalEvents::Inventory();
    inventory.HookStarted.Invoke();
    inventory.HookEnded.Invoke();
    for (const ItemType tool : {ItemType::FellingAxe, ItemType::Shovel, ItemType::Machete}) {
        inventory.ToolWasUsed.Invoke(tool);
    }
    // The machete is heard with the pick's sound.
    EXPECT_THAT(HearCues(), ElementsAre("SoundHookStarted", "SoundHookEnded", "SoundToolAxe",
                                        "SoundToolShovel", "SoundToolPick"));
}

TEST_F(SoundsTest, FishingIsAnnouncedWhenItBeginsAndWhenItEnds) {
    SoundsManager::Init();
    MessageHub::Publish<FishingStarted>(this, {this, [] {}});
    GlobalEvents::Inventory().FishingComplete.Invoke(true);
    GlobalEvents::Inventory().FishingComplete.Invoke(false);
    // The start is published once with a callback and once without, and must be heard both times.
    MessageHub::Publish<FishingStarted>(this);
    EXPECT_THAT(HearCues(), ElementsAre("SoundFishingStart", "SoundFishingSuccess", "SoundFishingFail",
                                        "SoundFishingStart"));
}

TEST_F(SoundsTest, OnlyARisingStatusIsHeard) {
    SoundsManager::Init();
    // From 40, the three values are a fall, no change and a rise. Only 41 is heard, and Cold stays
    // silent even then.
    for (const int newValue : {39, 40, 41}) {
        for (const auto status :
             {HeroStatType::Food, HeroStatType::Water, HeroStatType::Health, HeroStatType::Cold}) {
            GlobalEvents::Hero().StatusWasChanged.Invoke(status, 40, newValue);
        }
    }
    EXPECT_THAT(HearCues(), ElementsAre("SoundRestoreFood", "SoundRestoreWater", "SoundRestoreHealth"));
}

TEST_F(SoundsTest, TheTwoSwitchesAreSavedAndMuteTheirOwnSounds) {
    int changes = 0;
    GlobalEvents::Settings().SoundChanged.Add({this, [&] { ++changes; }});
    // The music is switched off in the saved settings before Init reads them, so only the sea is
    // audible among the loops.
    Preferences::SetInt("MusicEnabled", 0);
    SoundsManager::Init();
    EXPECT_THAT(ListAudible(true), ElementsAre("SoundSea"));
    // A switch that was never saved counts as on, and starting up does not write it.
    EXPECT_FALSE(Preferences::HasKey("SoundEnabled"));

    MusicManager::SetEnabled(true);
    SoundManager::SetEnabled(false);
    // Setting the value it already has must not announce a change, so the counter stays at 1.
    SoundManager::SetEnabled(false);
    EXPECT_THAT(ListAudible(true), ElementsAre("MusicAdrift"));
    EXPECT_EQ(Preferences::GetInt("SoundEnabled", -1), 0);
    EXPECT_EQ(changes, 1);

    // A cue asked for while sounds are off is lost: switching them back on does not bring it out.
    SoundsManager::PlaySound(SoundsManager::SoundType::Click);
    SoundManager::SetEnabled(true);
    EXPECT_THAT(HearCues(), IsEmpty());
}

TEST_F(SoundsTest, ASimpleSoundIsSilentTheFirstTime) {
    SoundsManager::Init();
    SceneNode& node = SceneNode::Create("Chest").SetActive(false);
    node.AddComponent<PlaySimpleSound>().clip = AudioClip::Get("SoundClick");
    // The node is enabled twice, and only the second time is heard. It starts inactive so that the
    // clip is set before the first.
    node.SetActive(true).SetActive(false).SetActive(true);
    EXPECT_THAT(HearCues(), ElementsAre("SoundClick"));
}

TEST_F(SoundsTest, EveryCueIsSoftAndStartsAndEndsWithoutAClick) {
    SoundsManager::Init();
    for (const auto& [type, clip] : Scenes::FindComponent<SoundsManager>()->sounds) {
        const std::vector<float> samples = clip->Synthesise();
        SCOPED_TRACE(clip->GetName());
        EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(0.05f), testing::Lt(0.5f)));
        // A clip that began or ended away from zero would jump from or to silence, which is heard
        // as a click.
        EXPECT_NEAR(samples.front(), 0, 1e-4f);
        EXPECT_NEAR(samples.back(), 0, 1e-4f);
    }
}

TEST_F(SoundsTest, TheCuesAreAlikeInLoudnessTheLoopsLieWellUnderThemAndNothingHisses) {
    constexpr float CUE_SPREAD_DB = 3.5f;
    constexpr float LOOP_DEPTH_DB = 8;
    constexpr float HISS_HERTZ = 3500;
    SoundsManager::Init();
    std::map<std::string, float> cues;
    for (const auto& [type, clip] : Scenes::FindComponent<SoundsManager>()->sounds) {
        const std::vector<float> samples = clip->Synthesise();
        // Levels are kept by clip name, so a clip listed under several types counts once towards
        // the median.
        cues[clip->GetName()] = GetLoudness(samples);
        EXPECT_LT(GetBrightness(samples), HISS_HERTZ) << clip->GetName();
    }
    std::vector<float> levels;
    for (const auto& [name, loudness] : cues) {
        levels.push_back(loudness);
    }
    std::ranges::sort(levels);
    // The median keeps one stray cue from shifting the level that the rest are measured against.
    // With an even count this is the upper of the two middle values.
    const float middle = levels[levels.size() / 2];
    for (const auto& [name, loudness] : cues) {
        EXPECT_NEAR(loudness, middle, CUE_SPREAD_DB) << name;
    }
    for (const char* loop : {"SoundSea", "SoundRain", "MusicAdrift"}) {
        const std::vector<float> samples = AudioClip::Get(loop)->Synthesise();
        // Cues may lie at most 3.5 dB below the middle and loops must lie more than 8 dB below it,
        // so even the quietest cue stands over 4.5 dB above each loop.
        EXPECT_LT(GetLoudness(samples), middle - LOOP_DEPTH_DB) << loop;
        EXPECT_LT(GetBrightness(samples), HISS_HERTZ) << loop;
    }
}

} // namespace
} // namespace tide
