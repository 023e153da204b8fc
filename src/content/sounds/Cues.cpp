/*
 * Synthesises the short cues, each into the samples it is handed. A recipe mixes tones and noises
 * through a `Synth`, partly with the small helpers for runs, knocks, bubbles and splashes, and
 * ends with `Level`, which scales the finished mix and returns nothing to chain on. Times are
 * seconds from the start of the clip, and a sound that runs past the end wraps round to the
 * beginning, so a recipe has to fit the length its clip is registered with. Noise and `Draw` take
 * from one random sequence, so reordering the steps of a recipe can change how it sounds.
 */
#include "content/sounds/Recipes.h"
#include "content/sounds/Synth.h"

#include <initializer_list>

// Each cue is levelled to about the same loudness as the ear weighs it; the click and the health chime, which
// come often, sit a little under the rest, and a catch a little over.

namespace tide::sounds {

namespace {

/// Plays the keys one after another, each like `first`.
void AddRun(Synth& synth, Tone first, float stepSeconds, std::initializer_list<int> keys) {
    // `first` is a copy, so it can be moved along freely; its own `hertz` is replaced before it is
    // heard. From 0.1 with a step of 0.09, four keys start at 0.1, 0.19, 0.28 and 0.37 seconds.
    for (const int key : keys) {
        first.hertz = PitchOf(key);
        synth.Add(first);
        first.at += stepSeconds;
    }
}

// A wooden tone that sinks to 0.8 of its pitch, with a much shorter burst of noise at six times
// that pitch for the moment of contact.
void AddKnock(Synth& synth, float at, float hertz, float gain = 1) {
    synth.Add(Tone{
        .at = at, .seconds = 0.16f, .hertz = hertz, .glide = 0.8f, .gain = gain, .timbre = timbre::WOOD});
    synth.Add(Noise{.at = at, .seconds = 0.04f, .hertz = hertz * 6, .gain = gain * 0.8f});
}

// The glide of 3 makes the pitch climb while the tone dies away: a bubble at 240 Hz ends at 720
// Hz.
void AddBubble(Synth& synth, float at, float hertz, float gain = 1) {
    synth.Add(Tone{.at = at, .seconds = 0.13f, .hertz = hertz, .glide = 3, .gain = gain});
}

void AddSplash(Synth& synth, float at, float gain) {
    synth.Add(Noise{.at = at, .seconds = 0.45f, .hertz = 2400, .glide = 0.4f, .gain = gain});
    for (int drop = 0; drop < 4; ++drop) {
        // The delay is drawn in a statement of its own because C++ does not fix the order in which
        // arguments are evaluated. With both draws inside the call, delay and pitch could swap
        // their random numbers from one compiler to another.
        const float delay = synth.Draw(0.04f, 0.25f);
        // A drop starts at most 0.25 seconds in and lasts 0.13, so it is over before the 0.45
        // seconds of hiss are.
        AddBubble(synth, at + delay, synth.Draw(600, 1200), gain * 0.2f);
    }
}

} // namespace

void Click(Samples samples) {
    Synth(samples)
        .Add(Tone{.seconds = 0.08f, .hertz = 720, .glide = 0.7f, .timbre = timbre::MARIMBA})
        .Add(Noise{.seconds = 0.015f, .hertz = 2600, .gain = 0.3f})
        .Level(0.27f);
}

void RestoreHealth(Samples samples) {
    Synth synth(samples);
    AddRun(synth, {.seconds = 0.55f, .timbre = timbre::BELL}, 0.07f, {77, 81, 84});
    synth.Level(0.1f);
}

void RestoreWater(Samples samples) {
    Synth synth(samples);
    AddBubble(synth, 0, 240);
    AddBubble(synth, 0.15f, 290);
    AddBubble(synth, 0.3f, 370, 0.8f);
    synth.Add(Noise{.seconds = 0.42f, .hertz = 700, .gain = 0.08f, .envelope = Envelope::Swell}).Level(0.42f);
}

void RestoreFood(Samples samples) {
    Synth synth(samples);
    // `bite` is a start time and also sets the loudness of the crumbs through `1 - bite`, so the
    // three bites fade from 1 to 0.83 to 0.66. Moving a bite therefore changes its volume too.
    for (const float bite : {0.0f, 0.17f, 0.34f}) {
        synth.Add(Tone{.at = bite, .seconds = 0.1f, .hertz = 190, .glide = 0.6f, .gain = 0.4f});
        for (const float crumb : {0.0f, 0.018f, 0.04f}) {
            synth.Add(Noise{
                .at = bite + crumb, .seconds = 0.05f, .hertz = synth.Draw(1200, 2600), .gain = 1 - bite});
        }
    }
    synth.Level(0.41f);
}

void FishingStart(Samples samples) {
    Synth synth(samples);
    // Nine ticks 0.03 seconds apart: the last starts at 0.24 and ends at 0.26, which leaves a
    // short silence before the splash at 0.38.
    for (int tick = 0; tick < 9; ++tick) {
        const float at = 0.03f * static_cast<float>(tick);
        synth.Add(Noise{.at = at, .seconds = 0.02f, .hertz = 3000, .gain = 0.7f, .focus = 4});
    }
    AddBubble(synth, 0.38f, 330);
    AddSplash(synth, 0.38f, 0.35f);
    synth.Level(0.38f);
}

void FishingSuccess(Samples samples) {
    Synth synth(samples);
    AddSplash(synth, 0, 0.9f);
    AddRun(synth, {.at = 0.1f, .seconds = 0.55f, .timbre = timbre::MARIMBA}, 0.09f, {72, 77, 81, 84});
    synth.Level(0.21f);
}

void FishingFail(Samples samples) {
    Synth synth(samples);
    AddRun(synth, {.seconds = 0.45f, .glide = 0.94f, .timbre = timbre::STRING}, 0.17f, {62, 57});
    synth.Level(0.31f);
}

// The first noise sweeps up from 450 Hz to 1575 Hz, and the second sets in at 0.12, before the
// first ends at 0.2, so the two run into each other.
void HookStarted(Samples samples) {
    Synth(samples)
        .Add(Noise{.seconds = 0.2f, .hertz = 450, .glide = 3.5f, .focus = 3, .envelope = Envelope::Swell})
        .Add(Noise{.at = 0.12f, .seconds = 0.35f, .hertz = 1500, .glide = 0.4f, .focus = 3})
        .Level(0.22f);
}

void HookEnded(Samples samples) {
    Synth synth(samples);
    AddSplash(synth, 0, 0.6f);
    AddKnock(synth, 0.1f, 260, 0.8f);
    synth.Add(Tone{.at = 0.11f, .seconds = 0.2f, .hertz = 1250, .gain = 0.2f, .timbre = timbre::METAL})
        .Level(0.34f);
}

void ToolPick(Samples samples) {
    Synth(samples)
        .Add(Tone{.seconds = 0.3f, .hertz = 1320, .gain = 0.6f, .timbre = timbre::METAL})
        .Add(Tone{.seconds = 0.09f, .hertz = 210, .glide = 0.6f, .gain = 0.6f})
        .Add(Noise{.at = 0.01f, .seconds = 0.2f, .hertz = 2000, .glide = 0.5f, .gain = 0.6f})
        .Level(0.23f);
}

void ToolAxe(Samples samples) {
    Synth synth(samples);
    AddKnock(synth, 0, 185);
    synth.Add(Noise{.seconds = 0.22f, .hertz = 950, .glide = 0.5f, .gain = 0.9f, .focus = 2}).Level(0.45f);
}

void ToolShovel(Samples samples) {
    Synth(samples)
        .Add(Tone{.seconds = 0.12f, .hertz = 130, .glide = 0.6f, .gain = 0.5f})
        .Add(Noise{.seconds = 0.25f, .hertz = 1700, .glide = 0.4f})
        .Add(Noise{.at = 0.2f, .seconds = 0.22f, .hertz = 800, .gain = 0.25f, .envelope = Envelope::Swell})
        .Level(0.37f);
}

void ConstructionAdded(Samples samples) {
    Synth synth(samples);
    AddKnock(synth, 0, 240);
    AddKnock(synth, 0.13f, 270);
    AddRun(synth, {.at = 0.27f, .seconds = 0.42f, .gain = 0.6f, .timbre = timbre::MARIMBA}, 0.07f, {72, 77});
    synth.Level(0.24f);
}

// Four knocks that get lower and softer over a falling noise; the last one ends at 0.44 seconds.
void ConstructionRemoved(Samples samples) {
    Synth synth(samples);
    synth.Add(Noise{.seconds = 0.4f, .hertz = 900, .glide = 0.3f, .gain = 0.7f});
    AddKnock(synth, 0, 330);
    AddKnock(synth, 0.1f, 250, 0.8f);
    AddKnock(synth, 0.17f, 200, 0.6f);
    AddKnock(synth, 0.28f, 150, 0.5f);
    synth.Level(0.37f);
}

} // namespace tide::sounds
