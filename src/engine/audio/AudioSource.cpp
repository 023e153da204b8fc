/*
 * Keeps one list of voices for all sources, timed by the real clock and not by the mixer. Finished
 * voices are not removed when they end but when the list is next asked for through `GetCurrent`,
 * which both `GetVoices` and `StartVoice` use.
 */
#include "engine/audio/AudioSource.h"

#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"

#include <algorithm>

namespace tide {

namespace {

struct Playback {
    std::vector<Voice> voices;
    std::uint64_t lastId = 0;

    std::vector<Voice>& GetCurrent() {
        std::erase_if(voices, [](const Voice& voice) { return voice.IsOver(); });
        return voices;
    }
};
RunLocal<Playback> playback;

} // namespace

bool Voice::IsOver() const {
    // A one-shot of 2 s begun at 10 is over at 12; a loop lasts until it is stopped or its source
    // is gone.
    return !source || (!loops && Time::GetRealTime() >= startTime + clip->GetSeconds());
}

float Voice::GetVolume() const {
    const auto age = static_cast<float>(Time::GetRealTime() - startTime);
    // With a fade of 2 s, an age of 0.5 gives 0.25. A fade of 0 fails the comparison, so nothing
    // is divided by zero.
    const float fade = loops && age < source->fadeInSeconds ? age / source->fadeInSeconds : 1;
    return source->mute ? 0 : Clamp01(source->volume) * fade;
}

void AudioSource::Play() {
    Stop();
    if (clip) {
        StartVoice(*clip, loop);
    }
}

void AudioSource::PlayOneShot(const AudioClip& sound) {
    StartVoice(sound, false);
}

void AudioSource::Stop() {
    std::erase_if(playback->voices, [this](const Voice& voice) { return voice.source == this; });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(GetVoices(), [this](const Voice& voice) { return voice.source == this; });
}

const std::vector<Voice>& AudioSource::GetVoices() {
    return playback->GetCurrent();
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::StartVoice(const AudioClip& sound, bool loops) {
    if (IsActiveAndEnabled()) {
        // Ids start at 1, which leaves 0 free to mean no voice.
        playback->GetCurrent().push_back({++playback->lastId, this, &sound, loops, Time::GetRealTime()});
    }
}

} // namespace tide
