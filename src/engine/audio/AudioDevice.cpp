/*
 * Keeps the mixer's channels in step with the voices that the audio sources report. Once per frame
 * `Update` takes in a finished opening, fades out channels whose voice is gone, and then adjusts
 * or starts the remaining voices. A voice is tied to its channel by the id in `_channelVoices`.
 * Opening the device and synthesising clips are async work that is polled without waiting, while
 * the mixer's own thread runs `ApplyGain` over the recorded samples.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <span>

namespace tide {

namespace {

constexpr int BUFFER_SAMPLES = 1024;
constexpr int RELEASE_MILLISECONDS = 400;
constexpr int ALL_CHANNELS = -1;
constexpr int FOR_EVER = -1;
/// How long a change of gain from silence to full takes: short, yet too long to be heard as a click.
constexpr float GAIN_RAMP_SECONDS = 0.02f;
// The most the gain may move per sample: 0.02 s at 44,100 Hz is 882 samples, so 1/882.
constexpr float GAIN_STEP = 1 / (GAIN_RAMP_SECONDS * AudioClip::SAMPLE_RATE);

// Fetching the result with `get` makes the future invalid, so each result is seen as ready until
// it is taken and not again.
template <class T> bool IsReady(const std::future<T>& result) {
    return result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::string OpenMixer() {
    const bool isOpen =
        Mix_OpenAudioDevice(AudioClip::SAMPLE_RATE, AUDIO_S16SYS, 1, BUFFER_SAMPLES, nullptr, 0) == 0;
    // SDL keeps its error text per thread, so it must be read here, on the thread that failed.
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
            // The chunk borrows the samples' memory, so `_samples` must stay untouched once the
            // mixer has it.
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
    // An opening still under way is waited for, since it may yet succeed and need closing. The
    // mixer is closed before the members are destroyed, because its thread reads the recordings
    // and gains.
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
            // A voice that finds no finished recording or no free channel leaves no id behind, so
            // it is tried again next frame.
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
            // The id is dropped at once, but `Mix_Playing` stays true during the fade, so `Start`
            // passes over this channel until it falls silent.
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
            // Starting at the voice's volume keeps the ramp from softening the attack. The channel
            // is idle, so the mixer's thread is not using `current`.
            _gains[channel].current = voice.GetVolume();
            SetVolume(channel, voice);
            // The mixer's own volume stays full because `ApplyGain` does the scaling.
            Mix_Volume(channel, MIX_MAX_VOLUME);
            Mix_UnregisterAllEffects(channel);
            Mix_RegisterEffect(channel, ApplyGain, nullptr, &_gains[channel]);
            Mix_PlayChannel(channel, chunk, voice.loops ? FOR_EVER : 0);
            return;
        }
    }
}

void AudioDevice::SetVolume(int channel, const Voice& voice) {
    _gains[channel].wanted = voice.GetVolume();
}

void AudioDevice::ApplyGain(int /*channel*/, void* samples, int bytes, void* gain) {
    Gain& channelGain = *static_cast<Gain*>(gain);
    // Read once, so that a whole buffer heads for one target.
    const float wanted = channelGain.wanted;
    float& current = channelGain.current;
    for (Sint16& sample :
         std::span(static_cast<Sint16*>(samples), static_cast<std::size_t>(bytes) / sizeof(Sint16))) {
        current += std::clamp(wanted - current, -GAIN_STEP, GAIN_STEP);
        sample = static_cast<Sint16>(RoundToInt(sample * current));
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
