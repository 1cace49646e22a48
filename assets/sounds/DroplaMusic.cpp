/*
 * Synthesises the two background tunes as waves through the synth helpers. A Tune lists one chord
 * per bar and a melody of notes and lengths in beats. Frame lays the bass, a held pad chord and
 * the melody onto a silent wave sized to the bars. Meadow and Dusk then add their own arpeggio
 * pattern on top and pass the wave through Echo and Finish. DroplaMusic pairs each wave with its
 * file name.
 */
#include "SoundSets.h"

#include <utility>

namespace sounds {
namespace {

using synth::Note;
using synth::NoteFrequency;

// This is the sample rate passed to Silence for both tunes.
constexpr int Rate = 22050;

const std::vector<synth::Partial> Bass = {{1, 1}, {2, 0.35}, {3, 0.1}};
const std::vector<synth::Partial> Pad = {{1, 1}, {2, 0.12}, {3, 0.05}};
const std::vector<synth::Partial> Pluck = {{1, 1}, {2, 0.4}, {3, 0.15}, {4, 0.05}};
const std::vector<synth::Partial> Flute = {{1, 1}, {2, 0.18}, {3, 0.06}};
const std::vector<synth::Partial> Glass = {{1, 1}, {2, 0.3}, {3.01, 0.12}, {4.2, 0.05}};

struct Chord {
  int Root;                // bass note
  std::vector<int> Tones;  // three notes around middle C
};

// MelodyFromBar is the bar where the melody enters; the bars before it carry only the
// accompaniment.
struct Tune {
  double Beat;                                  // seconds
  int BeatsPerBar;
  std::vector<Chord> Bars;
  std::vector<std::pair<int, int>> Melody;      // note and beats; note -1 is a rest
  int MelodyFromBar;
};

// Note numbers step by semitones, 12 to the octave, with 60 as middle C, as the Chord comment
// uses. E's middle tone, 56, is the raised G of E major.
const Chord C{48, {60, 64, 67}}, Am{45, {57, 60, 64}}, F{41, {53, 57, 60}}, G{43, {55, 59, 62}},
    Em{40, {52, 55, 59}}, E{40, {56, 59, 64}}, CUp{48, {55, 60, 64}};

// The bass, the held chord and the melody: what both tunes share.
synth::Wave Frame(const Tune& tune) {
  // For example, Meadow has a 0.625 s beat, so a bar is 2.5 s. Its 16 bars make 40 s, and the 2 s
  // added at the end leave room for the last notes to ring and echo.
  const double bar = tune.Beat * tune.BeatsPerBar;
  auto wave = synth::Silence(Rate, 1, bar * tune.Bars.size() + 2);
  for (std::size_t b = 0; b < tune.Bars.size(); ++b) {
    const double start = bar * b;
    const Chord& chord = tune.Bars[b];
    // The bass root is struck twice per bar, on each half.
    for (int half = 0; half < 2; ++half)
      synth::Add(wave, Note{.Start = start + half * bar / 2, .Length = bar / 2, .Frequency = NoteFrequency(chord.Root),
                            .Amplitude = 0.45, .Attack = 0.01, .Decay = 0.6, .Partials = Bass});
    // The chord tones are held for the whole bar, with a slow 0.3 attack and a long decay, so they
    // blend as a pad.
    for (int tone : chord.Tones)
      synth::Add(wave, Note{.Start = start, .Length = bar, .Frequency = NoteFrequency(tone), .Amplitude = 0.09,
                            .Attack = 0.3, .Decay = 3.0, .Partials = Pad});
  }
  // Both tunes start the melody at bar 4, which is 10 s into Meadow. Meadow's melody is 48 beats,
  // 12 bars, so it ends exactly at bar 16. Dusk's is 28 beats, so it ends after bar 11 of 12.
  double at = bar * tune.MelodyFromBar;
  for (const auto& [note, beats] : tune.Melody) {
    const double length = beats * tune.Beat;
    // A rest (note −1) adds no note but still advances the time. Longer notes get a longer decay.
    if (note >= 0)
      synth::Add(wave, Note{.Start = at, .Length = length, .Frequency = NoteFrequency(note), .Amplitude = 0.32,
                            .Attack = 0.04, .Decay = 0.5 + length / 2, .Partials = Flute});
    at += length;
  }
  return wave;
}

synth::Wave Meadow() {
  // C major at 96 beats a minute, eighth-note arpeggios under a simple tune.
  const Tune tune{60.0 / 96, 4, {C, Am, F, G, C, Am, F, G, F, G, Em, Am, F, G, C, C},
                  {{76, 1}, {74, 1}, {72, 1}, {74, 1}, {76, 1}, {-1, 1}, {79, 1}, {76, 1},
                   {77, 1}, {76, 1}, {74, 1}, {72, 1}, {74, 4},
                   {72, 1}, {74, 1}, {77, 1}, {76, 1}, {74, 1}, {71, 1}, {67, 2},
                   {71, 1}, {72, 1}, {74, 1}, {76, 1}, {72, 2}, {69, 2},
                   {77, 1}, {76, 1}, {77, 1}, {79, 1}, {79, 1}, {77, 1}, {76, 1}, {74, 1},
                   {72, 2}, {76, 1}, {79, 1}, {84, 4}},
                  4};
  auto wave = Frame(tune);
  // pattern indexes the chord's tones, and 3 means the lowest tone an octave up. The whole
  // arpeggio is raised a further octave. For example, the C bar (60, 64, 67) plays 72, 76, 79, 76,
  // 84, 79, 76, 79.
  const int pattern[] = {0, 1, 2, 1, 3, 2, 1, 2};
  const double eighth = tune.Beat / 2;
  for (std::size_t b = 0; b < tune.Bars.size(); ++b)
    for (int i = 0; i < 8; ++i) {
      const auto& tones = tune.Bars[b].Tones;
      const int note = pattern[i] == 3 ? tones[0] + 12 : tones[pattern[i]];
      // Each eighth note lasts two eighths, so neighbours overlap, and notes on the beat (even i)
      // are louder. The start time counts eighths from the beginning of the tune, b × 8 + i.
      synth::Add(wave, Note{.Start = (b * 8 + i) * eighth, .Length = eighth * 2, .Frequency = NoteFrequency(note + 12),
                            .Amplitude = i % 2 == 0 ? 0.2 : 0.14, .Attack = 0.003, .Decay = 0.18,
                            .Partials = Pluck});
    }
  synth::Echo(wave, tune.Beat * 0.75, 0.25, 3);
  synth::Finish(wave, 0.8, 0.02, 2.5);
  return wave;
}

synth::Wave Dusk() {
  // A minor at 80 beats a minute, triplets of glass over long melody notes.
  const Tune tune{60.0 / 80, 4, {Am, F, CUp, G, Am, F, CUp, E, F, G, Am, Am},
                  {{76, 2}, {74, 1}, {72, 1}, {72, 3}, {69, 1}, {67, 2}, {72, 2}, {71, 4},
                   {72, 2}, {69, 2}, {74, 2}, {71, 2}, {69, 4}},
                  4};
  auto wave = Frame(tune);
  // There are 12 triplet notes per bar. The first six play the pattern an octave up (+12) and the
  // second six an octave and a fifth up (+19). For example, the Am bar (57, 60, 64) plays 69, 72,
  // 76, 72, 76, 69, then 76, 79, 83, 79, 83, 76.
  const int pattern[] = {0, 1, 2, 1, 2, 0};
  const double third = tune.Beat / 3;
  for (std::size_t b = 0; b < tune.Bars.size(); ++b)
    for (int i = 0; i < 12; ++i) {
      const int note = tune.Bars[b].Tones[pattern[i % 6]] + (i >= 6 ? 19 : 12);
      // Each note lasts a full beat (three thirds), and the first note of each triplet is
      // accented.
      synth::Add(wave, Note{.Start = (b * 12 + i) * third, .Length = third * 3, .Frequency = NoteFrequency(note),
                            .Amplitude = i % 3 == 0 ? 0.16 : 0.11, .Attack = 0.002, .Decay = 0.25,
                            .Partials = Glass});
    }
  synth::Echo(wave, tune.Beat, 0.3, 3);
  synth::Finish(wave, 0.8, 0.02, 3.0);
  return wave;
}

}  // namespace

// Both tunes are synthesised each time this function is called.
std::vector<Sound> DroplaMusic() { return {{"Meadow.wav", Meadow()}, {"Dusk.wav", Dusk()}}; }

}  // namespace sounds
