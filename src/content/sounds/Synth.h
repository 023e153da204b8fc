#pragma once

#include "engine/base/Random.h"

#include <span>

namespace tide {

/// How the loudness of a sound runs from its start to its end.
enum class Envelope {
    Struck, ///< Up at once, then dying away.
    Swell,  ///< Up and down alike. Noises that overlap by half add up to a steady one.
};

/// The colour of a tone: a second wave, at `ratio` times the pitch, bends the first by `depth` and dies away.
struct Timbre {
    float ratio = 1;
    float depth = 0;
};

namespace timbre {
inline constexpr Timbre PURE{1, 0};
inline constexpr Timbre STRING{1, 1.3f};
inline constexpr Timbre MARIMBA{3, 0.9f};
inline constexpr Timbre BELL{2, 0.8f};
inline constexpr Timbre WOOD{1.58f, 2.2f};
inline constexpr Timbre METAL{2.76f, 1.6f};
} // namespace timbre

struct Tone {
    float at = 0; ///< Seconds.
    float seconds = 0.2f;
    float hertz = 440;
    float glide = 1; ///< The pitch at the end, as a factor.
    float gain = 1;
    Timbre timbre = timbre::PURE;
    Envelope envelope = Envelope::Struck;
};

/// A band of hiss.
struct Noise {
    float at = 0; ///< Seconds.
    float seconds = 0.2f;
    float hertz = 1000; ///< The middle of the band.
    float glide = 1;
    float gain = 1;
    float focus = 1; ///< Higher is narrower, toward a whistle.
    Envelope envelope = Envelope::Struck;
};

/// The pitch of a key; 69 is the A of 440 Hz and 12 keys make an octave.
float PitchOf(int key);

/// Mixes tones and noises into a clip's samples. What runs over the end comes in again at the start, so a
/// loop has no seam.
///
///     Synth(samples).Add(Tone{.hertz = 660}).Add(Noise{.seconds = 0.05f}).Level(0.3f);
class Synth {
public:
    explicit Synth(std::span<float> samples) : _samples(samples) {}

    Synth& Add(const Tone& tone);
    Synth& Add(const Noise& noise);
    /// Repeats everything so far, three times and ever fainter.
    Synth& Echo(float seconds, float gain);
    /// Scales everything so that the loudest sample is `peak`.
    void Level(float peak);

    /// The same draws every time.
    float Draw(float min, float max) { return _random.Range(min, max); }

private:
    /// Adds `wave(t)` for t from 0 to 1, shaped by the sound's gain and envelope.
    template <class Sound, class Wave> Synth& Mix(const Sound& sound, Wave wave);

    std::span<float> _samples;
    RandomGenerator _random;
};

} // namespace tide
