#pragma once

#include "engine/base/Object.h"

#include <array>
#include <atomic>
#include <future>
#include <map>
#include <memory>

namespace tide {

class AudioClip;
struct Voice;

/// Makes the voices of the audio sources heard. A host that wants sound makes one after the engine, and
/// destroys it before; without one nothing is opened or synthesised.
///
/// The device is opened, and clips are synthesised, on other threads, so no frame waits for either. On a
/// machine with no sound device it stays silent.
class AudioDevice final : public Object {
public:
    AudioDevice();
    ~AudioDevice() override;

    /// False until the device has opened, and for good if it cannot.
    [[nodiscard]] bool IsOpen() const { return _isOpen; }
    /// The sounds that are being mixed now.
    [[nodiscard]] int CountSounding() const;

private:
    static constexpr int CHANNEL_COUNT = 24;

    class Recording;

    /// A channel's loudness, 0..1. The mixer's thread moves toward the wanted one sample by sample, so a
    /// change of volume, muting included, never clicks.
    struct Gain {
        std::atomic<float> wanted = 0;
        float current = 0; ///< The mixer's thread's own.
    };

    static void ApplyGain(int channel, void* samples, int bytes, void* gain);

    void Update();
    void FinishOpening();
    void Pause(bool isPaused);
    void ReleaseEndedChannels(const std::vector<Voice>& voices);
    void Start(const Voice& voice);
    void SetVolume(int channel, const Voice& voice);
    Recording& GetRecording(const AudioClip& clip);

    std::future<std::string> _opening; ///< Gives the reason for a failure.
    bool _hasSubsystem = false;
    bool _isOpen = false;
    std::map<const AudioClip*, std::unique_ptr<Recording>> _recordings;
    std::array<std::uint64_t, CHANNEL_COUNT> _channelVoices{}; ///< Voice ids; 0 for none.
    std::array<Gain, CHANNEL_COUNT> _gains;
};

} // namespace tide
