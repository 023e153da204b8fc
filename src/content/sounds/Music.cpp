/*
 * Renders the music loop from a score of chords and tune keys. `Music` walks the bars in order,
 * and for each one lays down the accompaniment and then the tune, both timed by `GetTimeOf`, so
 * that they share the same swing. Notes may ring past their bar, and those of the last bars wrap
 * round to the start of the clip, which closes the loop. The echo and the levelling come last, as
 * they work on the whole mix.
 */
#include "content/sounds/Recipes.h"
#include "content/sounds/Synth.h"

#include <array>

// Sixteen slow bars in F major: a marimba tune over a picked string and a soft bass.

namespace tide::sounds {

namespace {

constexpr std::size_t EIGHTHS_PER_BAR = 8;

// Keys are numbered as `PitchOf` counts them. `bass` is struck at the head of the bar, and `keys`
// are picked one by one after it.
struct Chord {
    int bass;
    std::array<int, 3> keys;
};

constexpr Chord F_MAJOR{41, {57, 60, 65}};
constexpr Chord G_MINOR{43, {58, 62, 67}};
constexpr Chord A_MINOR{45, {57, 60, 64}};
constexpr Chord B_FLAT{46, {58, 62, 65}};
constexpr Chord C_MAJOR{48, {55, 60, 64}};
constexpr Chord D_MINOR{50, {57, 62, 65}};

// The tune's keys.
constexpr int REST = 0;
constexpr int F4 = 65;
constexpr int G4 = 67;
constexpr int A4 = 69;
constexpr int BB4 = 70;
constexpr int C5 = 72;
constexpr int D5 = 74;
constexpr int E5 = 76;
constexpr int F5 = 77;

// One entry for each eighth. A bar may list fewer than eight, as `{G4}` does: the language fills
// the others with 0, so `REST` has to stay 0.
struct Bar {
    Chord chord;
    std::array<int, EIGHTHS_PER_BAR> tune;
};

constexpr std::array<Bar, 16> SCORE{{
    {F_MAJOR, {A4, REST, REST, C5, REST, REST, D5, C5}},
    {A_MINOR, {E5, REST, REST, C5}},
    {B_FLAT, {D5, REST, REST, C5, REST, REST, BB4, A4}},
    {C_MAJOR, {G4}},
    {F_MAJOR, {A4, REST, REST, C5, REST, REST, D5, C5}},
    {D_MINOR, {F5, REST, REST, D5, REST, REST, A4}},
    {G_MINOR, {BB4, REST, REST, A4, REST, REST, G4}},
    {C_MAJOR, {C5}},
    {B_FLAT, {REST, REST, D5, REST, F5, REST, D5}},
    {A_MINOR, {E5, REST, REST, C5, REST, REST, A4}},
    {G_MINOR, {REST, REST, BB4, REST, D5, REST, BB4}},
    {D_MINOR, {A4}},
    {B_FLAT, {F4, REST, G4, BB4, REST, REST, D5}},
    {C_MAJOR, {C5, REST, REST, A4, REST, REST, G4}},
    {F_MAJOR, {F4}},
    {C_MAJOR, {}},
}};

// 48 seconds over 16 bars give 3 seconds a bar and 0.375 an eighth. Adding a bar to the score
// without lengthening `MUSIC_SECONDS` speeds up the whole piece.
constexpr float BAR_SECONDS = MUSIC_SECONDS / SCORE.size();
constexpr float EIGHTH_SECONDS = BAR_SECONDS / EIGHTHS_PER_BAR;
/// Every second eighth comes this late, for a lazy lilt.
constexpr float SWING_SECONDS = 0.05f;

// Counts from the start of the bar. Eighth 2 falls at 0.75 seconds, and eighth 3 at 1.125 plus the
// swing, so 1.175.
float GetTimeOf(std::size_t eighth) {
    return static_cast<float>(eighth) * EIGHTH_SECONDS + (eighth % 2 == 1 ? SWING_SECONDS : 0);
}

void AddAccompaniment(Synth& synth, float start, const Chord& chord) {
    const auto pick = [&](std::size_t eighth, int key, float seconds, float gain) {
        synth.Add(Tone{.at = start + GetTimeOf(eighth),
                       .seconds = seconds,
                       .hertz = PitchOf(key),
                       .gain = gain * synth.Draw(0.85f, 1),
                       .timbre = timbre::STRING});
    };
    // The bass rings for 4 seconds in a bar of 3 and so overlaps the next chord. In the last bar,
    // which starts at 45, its final second is heard at the start of the loop.
    pick(0, chord.bass, 4, 0.6f);
    pick(1, chord.keys[0], 1.8f, 0.22f);
    pick(2, chord.keys[1], 1.8f, 0.26f);
    pick(4, chord.keys[2], 1.8f, 0.28f);
    pick(6, chord.keys[1], 1.4f, 0.2f);
    // A quiet tone under the picking that swells and is silent again at the bar line, so the
    // change of chord makes no jump.
    synth.Add(Tone{.at = start,
                   .seconds = BAR_SECONDS,
                   .hertz = PitchOf(chord.keys[0]),
                   .gain = 0.07f,
                   .envelope = Envelope::Swell});
}

void AddTune(Synth& synth, float start, const Bar& bar) {
    for (std::size_t eighth = 0; eighth < EIGHTHS_PER_BAR; ++eighth) {
        if (bar.tune[eighth] != REST) {
            synth.Add(Tone{.at = start + GetTimeOf(eighth),
                           .seconds = 1.8f,
                           .hertz = PitchOf(bar.tune[eighth]),
                           .gain = synth.Draw(0.45f, 0.55f),
                           .timbre = timbre::MARIMBA});
        }
    }
}

} // namespace

void Music(Samples samples) {
    Synth synth(samples);
    float start = 0;
    for (const Bar& bar : SCORE) {
        AddAccompaniment(synth, start, bar.chord);
        AddTune(synth, start, bar);
        start += BAR_SECONDS;
    }
    // The echoes come a quarter note apart, at 0.75, 1.5 and 2.25 seconds, with gains of 0.2, 0.04
    // and 0.008. Levelling has to follow them, since they can raise the peak.
    synth.Echo(2 * EIGHTH_SECONDS, 0.2f).Level(0.08f);
}

} // namespace tide::sounds
