#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace tide {

namespace {

constexpr int BUFFER_SAMPLES = 1024;
constexpr int RELEASE_MILLISECONDS = 400;
constexpr int ALL_CHANNELS = -1;
constexpr int FOR_EVER = -1;

template <class T> bool IsReady(const std::future<T>& result) {
    return result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::string OpenMixer() {
    const bool isOpen =
        Mix_OpenAudioDevice(AudioClip::SAMPLE_RATE, AUDIO_S16SYS, 1, BUFFER_SAMPLES, nullptr, 0) == 0;
    return isOpen ? "" : std::string("cannot open the device: ") + SDL_GetError();
}

std::vector<Sint16> Record(const AudioClip& clip) {
    const std::vector<float> samples = clip.Synthesise();
    std::vector<Sint16> recorded(samples.size());
    std::ranges::transform(samples, recorded.begin(), [](float sample) {
        return static_cast<Sint16>(std::clamp(sample, -1.0f, 1.0f) * SDL_MAX_SINT16);
    });
    return recorded;
}

void SetVolume(int channel, const Voice& voice) {
    Mix_Volume(channel, RoundToInt(voice.GetVolume() * MIX_MAX_VOLUME));
}

} // namespace

/// A clip's samples as the mixer takes them.
class AudioDevice::Recording {
public:
    explicit Recording(const AudioClip& clip)
        : _work(std::async(std::launch::async, Record, std::cref(clip))) {}

    /// Null while the clip is being synthesised.
    Mix_Chunk* GetChunk() {
        if (IsReady(_work)) {
            _samples = _work.get();
            _chunk = {.abuf = reinterpret_cast<Uint8*>(_samples.data()),
                      .alen = static_cast<Uint32>(_samples.size() * sizeof(Sint16)),
                      .volume = MIX_MAX_VOLUME};
        }
        return _samples.empty() ? nullptr : &_chunk;
    }

private:
    std::future<std::vector<Sint16>> _work;
    std::vector<Sint16> _samples;
    Mix_Chunk _chunk{};
};

AudioDevice::AudioDevice() : _hasSubsystem(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (!_hasSubsystem) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        return;
    }
    _opening = std::async(std::launch::async, OpenMixer);
    Engine::AddToPhase(FramePhase::EndOfFrame, {this, &AudioDevice::Update});
    Engine::OnPauseChanged().Add({this, &AudioDevice::Pause});
}

AudioDevice::~AudioDevice() {
    if (_isOpen || (_opening.valid() && _opening.get().empty())) {
        Mix_CloseAudio();
    }
    if (_hasSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

int AudioDevice::CountSounding() const {
    return _isOpen ? Mix_Playing(ALL_CHANNELS) : 0;
}

void AudioDevice::Update() {
    if (IsReady(_opening)) {
        FinishOpening();
    }
    if (!_isOpen || Engine::IsPaused()) {
        return;
    }
    const std::vector<Voice>& voices = AudioSource::GetVoices();
    ReleaseEndedChannels(voices);
    for (const Voice& voice : voices) {
        const auto channel = std::ranges::find(_channelVoices, voice.id);
        if (channel != _channelVoices.end()) {
            SetVolume(static_cast<int>(channel - _channelVoices.begin()), voice);
        } else if (!voice.source->mute) {
            Start(voice);
        }
    }
}

void AudioDevice::FinishOpening() {
    const std::string failure = _opening.get();
    _isOpen = failure.empty();
    if (_isOpen) {
        Mix_AllocateChannels(CHANNEL_COUNT);
    } else {
        Log::Info("Playing without sound: {}", failure);
    }
}

void AudioDevice::Pause(bool isPaused) {
    if (_isOpen) {
        (isPaused ? Mix_Pause : Mix_Resume)(ALL_CHANNELS);
    }
}

void AudioDevice::ReleaseEndedChannels(const std::vector<Voice>& voices) {
    for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
        std::uint64_t& id = _channelVoices[channel];
        if (id != 0 && std::ranges::find(voices, id, &Voice::id) == voices.end()) {
            Mix_FadeOutChannel(channel, RELEASE_MILLISECONDS);
            id = 0;
        }
    }
}

void AudioDevice::Start(const Voice& voice) {
    Mix_Chunk* chunk = GetRecording(*voice.clip).GetChunk();
    for (int channel = 0; chunk && channel < CHANNEL_COUNT; ++channel) {
        if (_channelVoices[channel] == 0 && !Mix_Playing(channel)) {
            _channelVoices[channel] = voice.id;
            SetVolume(channel, voice);
            Mix_PlayChannel(channel, chunk, voice.loops ? FOR_EVER : 0);
            return;
        }
    }
}

AudioDevice::Recording& AudioDevice::GetRecording(const AudioClip& clip) {
    std::unique_ptr<Recording>& recording = _recordings[&clip];
    if (!recording) {
        recording = std::make_unique<Recording>(clip);
    }
    return *recording;
}

} // namespace tide
