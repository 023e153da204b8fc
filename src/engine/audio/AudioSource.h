#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace tide {

class AudioSource;

/// One playing of a clip. It begins and ends by the engine's clock, whether or not anything can be heard.
struct Voice {
    std::uint64_t id = 0;
    Ref<AudioSource> source;
    const AudioClip* clip = nullptr;
    bool loops = false;
    double startTime = 0; ///< Real seconds.

    [[nodiscard]] bool IsOver() const;
    /// 0..1, with the source's muting and fading in.
    [[nodiscard]] float GetVolume() const;
};

/// Plays clips while it is enabled. Sounds have no place in the world.
class AudioSource final : public Component {
public:
    /// What `Play` plays.
    Ref<AudioClip> clip;
    bool loop = false;
    /// Plays the clip whenever the source is enabled.
    bool playOnEnable = false;
    float volume = 1;
    /// A muted source plays on unheard.
    bool mute = false;
    /// How long a loop takes to reach its volume.
    float fadeInSeconds = 0;

    /// Stops whatever the source plays, and starts its clip.
    void Play();
    /// Plays a clip once, over whatever else the source plays.
    void PlayOneShot(const AudioClip& sound);
    void Stop();
    [[nodiscard]] bool IsPlaying() const;

    /// What all sources are playing now, oldest first.
    [[nodiscard]] static const std::vector<Voice>& GetVoices();

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void StartVoice(const AudioClip& sound, bool loops);
};

} // namespace tide
