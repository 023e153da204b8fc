#include "content/sounds/Recipes.h"
#include "content/sounds/Synth.h"

// The beds lie some ten dB under the cues, so that a cue is always heard over them.

namespace tide::sounds {

namespace {

void AddSteadyNoise(Synth& synth, float loopSeconds, float hertz, float gain, float focus = 1) {
    for (const float at : {0.0f, loopSeconds / 2}) {
        synth.Add(Noise{.at = at,
                        .seconds = loopSeconds,
                        .hertz = hertz,
                        .gain = gain,
                        .focus = focus,
                        .envelope = Envelope::Swell});
    }
}

/// A wave gathers, and then its foam hisses away.
void AddWave(Synth& synth, float at, float gain) {
    synth.Add(Noise{
        .at = at, .seconds = 4.2f, .hertz = 260, .glide = 2.6f, .gain = gain, .envelope = Envelope::Swell});
    synth.Add(Noise{.at = at + 2,
                    .seconds = 3.8f,
                    .hertz = 1900,
                    .glide = 0.5f,
                    .gain = gain * 0.4f,
                    .envelope = Envelope::Swell});
}

void AddDrops(Synth& synth, float loopSeconds, int count, float hertz, float gain) {
    for (int drop = 0; drop < count; ++drop) {
        synth.Add(Tone{.at = synth.Draw(0, loopSeconds),
                       .seconds = 45 / hertz,
                       .hertz = hertz * synth.Draw(0.6f, 1.5f),
                       .glide = 1.8f,
                       .gain = gain * synth.Draw(0.2f, 1)});
    }
}

} // namespace

void Sea(Samples samples) {
    Synth synth(samples);
    AddSteadyNoise(synth, SEA_SECONDS, 200, 0.45f);
    AddWave(synth, 0, 1);
    AddWave(synth, 6.1f, 0.7f);
    AddWave(synth, 13.2f, 0.9f);
    AddDrops(synth, SEA_SECONDS, 24, 420, 0.2f);
    synth.Level(0.094f);
}

void Rain(Samples samples) {
    Synth synth(samples);
    // A narrow, low hiss: rain heard softly, with no sharp top to tire the ear.
    AddSteadyNoise(synth, RAIN_SECONDS, 2000, 1, 1.5f);
    AddSteadyNoise(synth, RAIN_SECONDS, 700, 0.5f);
    AddDrops(synth, RAIN_SECONDS, 320, 1400, 0.7f);
    synth.Level(0.067f);
}

} // namespace tide::sounds
