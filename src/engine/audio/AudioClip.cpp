/*
 * Stores each sound as a length and a recipe, and runs the recipe over a zero-filled buffer when
 * samples are wanted.
 */
#include "engine/audio/AudioClip.h"

namespace tide {

void AudioClip::Register(std::string name, float seconds, Recipe recipe) {
    Assets::Register(std::move(name), [=] { return std::make_unique<AudioClip>(seconds, recipe); });
}

std::vector<float> AudioClip::Synthesise() const {
    std::vector<float> samples(static_cast<std::size_t>(_seconds * SAMPLE_RATE));
    _recipe(samples);
    return samples;
}

} // namespace tide
