/*
 * Mixes tones and filtered noise into a span of samples. Both kinds of `Add` go through `Mix`,
 * which handles time, gain, envelope and wrapping, and asks a small stateful function for the wave
 * itself. `Echo` and `Level` then work on whatever has been mixed so far, so their place in the
 * chain matters.
 */
#include "content/sounds/Synth.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

constexpr float SAMPLE_RATE = AudioClip::SAMPLE_RATE;
/// Long enough that a struck sound does not click.
constexpr float ATTACK_SECONDS = 0.004f;
constexpr int ECHO_COUNT = 3;

std::size_t ToSamples(float seconds) {
    return static_cast<std::size_t>(seconds * SAMPLE_RATE);
}

// The fourth power drops fast and then trails off: halfway through, 0.0625 is left.
float Decay(float t) {
    const float left = 1 - t;
    return left * left * left * left;
}

float GetLoudness(Envelope envelope, float t, float seconds) {
    if (envelope == Envelope::Swell) {
        // Two swells half a length apart follow a sine and a cosine, whose squares add up to 1;
        // that keeps the power of overlapping noises steady.
        return std::sin(PI * t);
    }
    // `t * seconds` is the time since the start, so the rise takes the same 4 milliseconds however
    // long the sound is.
    return std::min(t * seconds / ATTACK_SECONDS, 1.0f) * Decay(t);
}

template <class Sound> float GetRadiansPerSample(const Sound& sound, float t) {
    // The pitch moves in a straight line from `hertz` to `hertz * glide`: 240 Hz with a glide of 3
    // stands at 480 Hz halfway.
    return 2 * PI * sound.hertz * (1 + (sound.glide - 1) * t) / SAMPLE_RATE;
}

/// Lets through a band of frequencies that may move while it plays, and rolls off steeply above it.
class BandFilter {
public:
    float Pass(float input, float radiansPerSample, float focus) {
        // The filter feeds back into itself and can run away when the step is large, so high
        // pitches are capped.
        const float step = std::min(radiansPerSample, 0.8f);
        _low += step * _band;
        _band += step * (input - _low - _band / focus);
        _smooth += step * (_band - _smooth);
        // A narrow or low band holds less of the noise.
        return _smooth / std::sqrt(step * focus);
    }

private:
    float _low = 0;
    float _band = 0;
    float _smooth = 0;
};

} // namespace

float PitchOf(int key) {
    return 440 * std::exp2(static_cast<float>(key - 69) / 12);
}

// `wave` is called once for each sample, in order, which lets it carry a phase or a filter from
// one call to the next. A sound too short for a single sample adds nothing, and the division by
// `count` is not reached.
template <class Sound, class Wave> Synth& Synth::Mix(const Sound& sound, Wave wave) {
    const std::size_t start = ToSamples(sound.at);
    const std::size_t count = ToSamples(sound.seconds);
    for (std::size_t index = 0; index < count; ++index) {
        const float t = static_cast<float>(index) / static_cast<float>(count);
        _samples[(start + index) % _samples.size()] +=
            sound.gain * GetLoudness(sound.envelope, t, sound.seconds) * wave(t);
    }
    return *this;
}

Synth& Synth::Add(const Tone& tone) {
    return Mix(tone, [&tone, phase = 0.0](float t) mutable {
        // The phase is summed up step by step, because working it out from `t` and the current
        // pitch would bend a gliding tone wrongly.
        phase += GetRadiansPerSample(tone, t);
        const double bend = tone.timbre.depth * Decay(t) * std::sin(phase * tone.timbre.ratio);
        return static_cast<float>(std::sin(phase + bend));
    });
}

Synth& Synth::Add(const Noise& noise) {
    return Mix(noise, [&, filter = BandFilter()](float t) mutable {
        return filter.Pass(Draw(-1, 1), GetRadiansPerSample(noise, t), noise.focus);
    });
}

Synth& Synth::Echo(float seconds, float gain) {
    // The echoes are taken from a copy, or each pass would also repeat the echoes already written.
    const std::vector<float> dry(_samples.begin(), _samples.end());
    for (int echo = 1; echo <= ECHO_COUNT; ++echo) {
        const std::size_t delay = ToSamples(seconds) * echo;
        const auto faintness = static_cast<float>(std::pow(gain, echo));
        for (std::size_t index = 0; index < dry.size(); ++index) {
            _samples[(index + delay) % dry.size()] += dry[index] * faintness;
        }
    }
    return *this;
}

void Synth::Level(float peak) {
    const auto [lowest, highest] = std::ranges::minmax(_samples);
    // The loudest sample may lie below zero: with extremes of -2 and 1.5 and a peak of 0.3,
    // everything is scaled by 0.15.
    const float loudest = std::max(-lowest, highest);
    for (float& sample : _samples) {
        // Silence stays silence, without a division by zero.
        sample *= loudest > 0 ? peak / loudest : 0;
    }
}

} // namespace tide
