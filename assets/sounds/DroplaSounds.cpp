#include "SoundSets.h"

namespace sounds {
namespace {

using synth::Note;
using synth::NoteFrequency;

constexpr int Rate = 22050;

// A soft mallet: the struck tone with a little octave.
const std::vector<synth::Partial> Mallet = {{1, 1}, {2, 0.3}, {3, 0.08}};
// A glassy bell for the rewards.
const std::vector<synth::Partial> Bell = {{1, 1}, {2, 0.45}, {3, 0.18}, {4.2, 0.06}};
// A warm reed for the end of a game.
const std::vector<synth::Partial> Reed = {{1, 1}, {2, 0.5}, {3, 0.28}, {4, 0.14}, {5, 0.06}};

synth::Wave Move() {
  // Played on every step, so it is short and quiet: a woody tick.
  auto wave = synth::Silence(Rate, 1, 0.05);
  synth::Add(wave, Note{.Length = 0.05, .Frequency = NoteFrequency(79), .Amplitude = 0.6, .Attack = 0.001,
                        .Decay = 0.012, .Partials = Mallet});
  synth::Finish(wave, 0.35, 0.001, 0.004);
  return wave;
}

synth::Wave Clear() {
  // A quick rising arpeggio of C major.
  auto wave = synth::Silence(Rate, 1, 0.6);
  const int notes[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i)
    synth::Add(wave, Note{.Start = 0.055 * i, .Length = 0.6 - 0.055 * i, .Frequency = NoteFrequency(notes[i]),
                          .Amplitude = 0.5, .Attack = 0.002, .Decay = 0.12, .Partials = Bell});
  synth::Finish(wave, 0.7, 0.001, 0.05);
  return wave;
}

synth::Wave NewGame() {
  // A rising fourth, G to C: ready, go.
  auto wave = synth::Silence(Rate, 1, 0.55);
  synth::Add(wave, Note{.Length = 0.25, .Frequency = NoteFrequency(79), .Amplitude = 0.5, .Decay = 0.12,
                        .Partials = Mallet});
  synth::Add(wave, Note{.Start = 0.11, .Length = 0.44, .Frequency = NoteFrequency(84), .Amplitude = 0.55,
                        .Decay = 0.16, .Partials = Bell});
  synth::Finish(wave, 0.7, 0.001, 0.05);
  return wave;
}

synth::Wave GameOver() {
  // A falling minor triad, G, E flat, C, the last held over a low C.
  auto wave = synth::Silence(Rate, 1, 1.5);
  const int notes[] = {67, 63, 60};
  for (int i = 0; i < 3; ++i)
    synth::Add(wave, Note{.Start = 0.22 * i, .Length = i == 2 ? 1.06 : 0.3, .Frequency = NoteFrequency(notes[i]),
                          .Amplitude = 0.5, .Attack = 0.01, .Decay = i == 2 ? 0.45 : 0.15, .Partials = Reed});
  synth::Add(wave, Note{.Start = 0.44, .Length = 1.06, .Frequency = NoteFrequency(48), .Amplitude = 0.35,
                        .Attack = 0.02, .Decay = 0.5, .Partials = Mallet});
  synth::Finish(wave, 0.7, 0.001, 0.2);
  return wave;
}

}  // namespace

std::vector<Sound> DroplaSounds() {
  return {{"move.wav", Move()}, {"clear.wav", Clear()}, {"new.wav", NewGame()}, {"GameOver.wav", GameOver()}};
}

}  // namespace sounds
