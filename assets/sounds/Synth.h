#pragma once

#include <string>
#include <vector>

// A small additive synthesiser for the games' sounds and music: decaying
// partials, pitch sweeps and filtered noise, written out as 16-bit PCM.
namespace synth {

struct Wave {
  int Rate = 22050;
  int Channels = 1;              // 1 mono; 2 interleaves left and right
  std::vector<double> Samples;   // -1..1 once normalised
};

struct Partial {
  double Ratio;      // of the fundamental
  double Amplitude;
};

struct Note {
  double Start = 0;       // seconds
  double Length = 0.1;    // seconds, the release included
  double Frequency = 440;
  double FrequencyEnd = 0;  // the sweep's end, 0 for a steady pitch
  double Amplitude = 0.5;
  double Attack = 0.004;  // seconds
  double Decay = 0.2;     // time constant of the fall after the attack
  double Pan = 0;         // -1 left .. 1 right, for stereo waves
  std::vector<Partial> Partials = {{1, 1}};
};

struct Noise {
  double Start = 0, Length = 0.1, Amplitude = 0.3, Decay = 0.05;
  double Smoothing = 0.5;  // 0 white .. close to 1 dark
  unsigned Seed = 1;
};

// An empty wave of the given length.
Wave Silence(int rate, int channels, double seconds);

// Frequency of a MIDI note number (69 is A 440 Hz).
double NoteFrequency(int midi);

void Add(Wave& wave, const Note& note);
void Add(Wave& wave, const Noise& noise);

// A fading echo for a sense of room: each repeat `delay` seconds after the last, `gain` as loud.
void Echo(Wave& wave, double delay, double gain, int repeats);

// Scales the loudest sample to `peak` and ramps both ends to silence.
void Finish(Wave& wave, double peak, double fadeIn, double fadeOut);

// Writes a RIFF wave file of 16-bit PCM; false when the file cannot be written.
bool WriteWav(const std::string& path, const Wave& wave);

}  // namespace synth
