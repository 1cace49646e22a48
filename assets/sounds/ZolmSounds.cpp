#include "SoundSets.h"

namespace sounds {
namespace {

using synth::Noise;
using synth::Note;
using synth::NoteFrequency;

// The movie's sounds are short mono recordings at this rate.
constexpr int Rate = 11025;

const std::vector<synth::Partial> Pure = {{1, 1}, {2, 0.2}};
const std::vector<synth::Partial> Hollow = {{1, 1}, {3, 0.33}, {5, 0.15}};

synth::Wave Shot() {
  // A falling "pew" with a puff of air: the ball leaves the launcher.
  auto wave = synth::Silence(Rate, 1, 0.16);
  synth::Add(wave, Note{.Length = 0.16, .Frequency = 1250, .FrequencyEnd = 420, .Amplitude = 0.6, .Attack = 0.002,
                        .Decay = 0.06, .Partials = Pure});
  synth::Add(wave, Noise{.Length = 0.05, .Amplitude = 0.15, .Decay = 0.015, .Smoothing = 0.6, .Seed = 7});
  synth::Finish(wave, 0.7, 0.001, 0.01);
  return wave;
}

synth::Wave Foul() {
  // Two hollow, falling bonks: the shot blew up nothing.
  auto wave = synth::Silence(Rate, 1, 0.34);
  synth::Add(wave, Note{.Length = 0.14, .Frequency = NoteFrequency(57), .Amplitude = 0.6, .Decay = 0.06,
                        .Partials = Hollow});
  synth::Add(wave, Note{.Start = 0.14, .Length = 0.2, .Frequency = NoteFrequency(52), .FrequencyEnd = NoteFrequency(50),
                        .Amplitude = 0.6, .Decay = 0.08, .Partials = Hollow});
  synth::Finish(wave, 0.7, 0.001, 0.02);
  return wave;
}

synth::Wave Bang() {
  // A soft pop: a dark burst over a quick pitch drop. Several overlap, so it stays small.
  auto wave = synth::Silence(Rate, 1, 0.22);
  synth::Add(wave, Noise{.Length = 0.22, .Amplitude = 0.9, .Decay = 0.045, .Smoothing = 0.75, .Seed = 3});
  synth::Add(wave, Note{.Length = 0.15, .Frequency = 520, .FrequencyEnd = 110, .Amplitude = 0.5, .Attack = 0.001,
                        .Decay = 0.05, .Partials = Pure});
  synth::Finish(wave, 0.6, 0.001, 0.02);
  return wave;
}

synth::Wave Click() {
  // A short, bright click under every button.
  auto wave = synth::Silence(Rate, 1, 0.04);
  synth::Add(wave, Note{.Length = 0.04, .Frequency = 1700, .Amplitude = 0.6, .Attack = 0.0005, .Decay = 0.007,
                        .Partials = Pure});
  synth::Finish(wave, 0.5, 0.0005, 0.003);
  return wave;
}

synth::Wave GameOver() {
  // Down the A minor chord, the last note left to ring.
  auto wave = synth::Silence(Rate, 1, 1.2);
  const int notes[] = {76, 72, 69, 64};
  for (int i = 0; i < 4; ++i)
    synth::Add(wave, Note{.Start = 0.16 * i, .Length = 1.2 - 0.16 * i, .Frequency = NoteFrequency(notes[i]),
                          .Amplitude = 0.5, .Attack = 0.005, .Decay = i == 3 ? 0.35 : 0.12, .Partials = Hollow});
  synth::Finish(wave, 0.7, 0.001, 0.15);
  return wave;
}

}  // namespace

std::vector<Sound> ZolmSounds() {
  return {{"start.wav", Shot()}, {"connect.wav", Foul()}, {"bang.wav", Bang()}, {"down.wav", Click()},
          {"go.wav", GameOver()}};
}

}  // namespace sounds
