#pragma once

#include "engine/assets/Assets.h"

#include <span>

namespace tide {

/// A mono sound of known length whose samples are worked out only when a device is to play it.
class AudioClip final : public Asset {
public:
    static constexpr int SAMPLE_RATE = 44'100;

    /// Fills silence with samples from -1 to 1. It runs on another thread, so it must touch nothing else.
    using Recipe = void (*)(std::span<float> samples);

    AudioClip(float seconds, Recipe recipe) : _seconds(seconds), _recipe(recipe) {}

    static void Register(std::string name, float seconds, Recipe recipe);
    /// Null, with a logged error, when there is none.
    static AudioClip* Get(std::string_view name) { return Assets::Get<AudioClip>(name); }

    [[nodiscard]] float GetSeconds() const { return _seconds; }
    /// Safe on any thread.
    [[nodiscard]] std::vector<float> Synthesise() const;

private:
    float _seconds;
    Recipe _recipe;
};

} // namespace tide
