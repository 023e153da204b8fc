#pragma once

#include "engine/scene/Component.h"
#include "game/data/models/ModelsFwd.h"

namespace tide {

class AudioClip;
class AudioSource;

/// Plays the short cues of clicks and game events on the audio source of its node, for the whole run.
class SoundsManager final : public Component {
public:
    static constexpr std::string_view TEMPLATE_NAME = "SoundsManager";

    enum class SoundType {
        Click,
        RestoreHealth,
        FishingStart,
        FishingSuccess,
        FishingFail,
        HookStarted,
        HookEnded,
        RestoreWater,
        RestoreFood,
        ToolPick,
        ToolAxe,
        ToolShovel,
        ConstructionAdded,
        ConstructionRemoved,
        Count,
    };

    struct SoundInfo {
        SoundType type = SoundType::Click;
        Ref<AudioClip> clip;
    };

    /// The first row of a type gives its clip.
    std::vector<SoundInfo> sounds;

    /// Makes the one instance from its template, unless it exists.
    static void Init();

    // Both do nothing without an instance or a clip, or while sound is switched off.
    static void PlaySound(const AudioClip* clip);
    static void PlaySound(SoundType type);

private:
    void OnCreate() override;

    void ListenToMessages();
    void ListenToEvents();
    void OnFishingComplete(bool success);
    void OnToolWasUsed(ItemType tool);
    void OnStatusWasChanged(HeroStatType status, int oldValue, int newValue);

    Ref<AudioSource> _audioSource;
};

} // namespace tide
