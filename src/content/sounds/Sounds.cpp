/*
 * Registers a clip for each sound and a template that builds the node playing them. The table of
 * cues drives both halves: `RegisterSounds` walks it to register the clips, and
 * `BuildSoundsManager` walks it again to fetch them by the same names into the manager's list. The
 * loops get an audio source each through `AddLoop`, with a controller that fits their kind.
 */
#include "content/sounds/Sounds.h"

#include "content/sounds/Recipes.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/Template.h"
#include "game/fx/audio/AudioControllers.h"
#include "game/fx/audio/SoundsManager.h"

namespace tide {

namespace {

using SoundType = SoundsManager::SoundType;

constexpr float FADE_IN_SECONDS = 3;

// `seconds` is the length of the clip the recipe fills; a recipe that runs longer wraps round onto
// its own beginning.
struct Cue {
    SoundType type;
    float seconds;
    AudioClip::Recipe recipe;

    // Registration and lookup both build the name here, so the two cannot drift apart. It is also
    // why a type may appear in the table just once.
    [[nodiscard]] std::string GetClipName() const { return "Sound" + EnumName(type); }
};

constexpr Cue CUES[] = {
    {SoundType::Click, 0.1f, sounds::Click},
    {SoundType::RestoreHealth, 0.7f, sounds::RestoreHealth},
    {SoundType::RestoreWater, 0.45f, sounds::RestoreWater},
    {SoundType::RestoreFood, 0.45f, sounds::RestoreFood},
    {SoundType::FishingStart, 0.85f, sounds::FishingStart},
    {SoundType::FishingSuccess, 0.95f, sounds::FishingSuccess},
    {SoundType::FishingFail, 0.65f, sounds::FishingFail},
    {SoundType::HookStarted, 0.5f, sounds::HookStarted},
    {SoundType::HookEnded, 0.5f, sounds::HookEnded},
    {SoundType::ToolPick, 0.35f, sounds::ToolPick},
    {SoundType::ToolAxe, 0.25f, sounds::ToolAxe},
    {SoundType::ToolShovel, 0.45f, sounds::ToolShovel},
    {SoundType::ConstructionAdded, 0.8f, sounds::ConstructionAdded},
    {SoundType::ConstructionRemoved, 0.5f, sounds::ConstructionRemoved},
};

/// `Controller` chooses the switch that mutes the loop.
template <class Controller> AudioSource& AddLoop(SceneNode& node, std::string_view clip) {
    auto& source = node.AddComponent<AudioSource>();
    source.clip = AudioClip::Get(clip);
    source.loop = true;
    source.fadeInSeconds = FADE_IN_SECONDS;
    node.AddComponent<Controller>();
    // Whether the loop starts by itself is left to the caller: the sea and the music set
    // `playOnEnable`, and the rain does not.
    return source;
}

void BuildSoundsManager(SceneNode& root) {
    root.AddComponent<AudioSource>();
    root.AddComponent<SoundController>();
    auto& manager = root.AddComponent<SoundsManager>();
    for (const Cue& cue : CUES) {
        manager.sounds.push_back({cue.type, AudioClip::Get(cue.GetClipName())});
    }
    // The sea and the music sit on child nodes, so each has a source and a controller apart from
    // those of the cues on the root.
    AddLoop<SoundController>(root.AddChild("Sea"), "SoundSea").playOnEnable = true;
    AddLoop<MusicController>(root.AddChild("Music"), "MusicAdrift").playOnEnable = true;
}

} // namespace

void RegisterSounds() {
    for (const Cue& cue : CUES) {
        AudioClip::Register(cue.GetClipName(), cue.seconds, cue.recipe);
    }
    // The lengths are the constants the recipes themselves use, so that the loops join without a
    // seam.
    AudioClip::Register("SoundSea", sounds::SEA_SECONDS, sounds::Sea);
    AudioClip::Register("SoundRain", sounds::RAIN_SECONDS, sounds::Rain);
    AudioClip::Register("MusicAdrift", sounds::MUSIC_SECONDS, sounds::Music);
    // Comes after the clips, which the template's builder looks up by name.
    Template::Register(std::string(SoundsManager::TEMPLATE_NAME), BuildSoundsManager);
}

AudioSource& AddRainSound(SceneNode& node) {
    return AddLoop<SoundController>(node, "SoundRain");
}

} // namespace tide
