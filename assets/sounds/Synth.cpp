/*
 * Renders notes and noise into a buffer of floating-point samples, shapes it and writes it as a
 * 16-bit PCM RIFF wave file. A caller makes an empty wave with Silence and mixes any number of
 * Note and Noise events into it with Add. Each event sums into the samples through Mix, so
 * overlapping events simply add. Echo may follow, then Finish to normalise and fade, and last
 * WriteWav, which clips anything still outside -1..1.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace synth {
namespace {

constexpr double Release = 0.012;  // seconds of fade at a note's end, so no note clicks

// Each frame holds one sample per channel, so a stereo wave has two samples per frame.
std::size_t Frames(const Wave& wave) { return wave.Samples.size() / wave.Channels; }

void Mix(Wave& wave, std::size_t frame, double value, double pan) {
  // Samples past the end are dropped, so an event longer than the silence is cut short rather than
  // growing the buffer.
  if (frame >= Frames(wave)) return;
  if (wave.Channels == 1) {
    wave.Samples[frame] += value;
    return;
  }
  // Equal-power panning keeps a note as loud wherever it stands.
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
  // Pan -1 gives angle 0, all on the left (cos 1, sin 0); pan 0 gives pi/4, about 0.707 on each
  // side.
  wave.Samples[2 * frame] += value * std::cos(angle);
  wave.Samples[2 * frame + 1] += value * std::sin(angle);
}

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

Wave Silence(int rate, int channels, double seconds) {
  Wave wave{rate, channels, {}};
  // The length truncates: 0.16 s at 11025 Hz gives 1764 frames.
  wave.Samples.assign(static_cast<std::size_t>(seconds * rate) * channels, 0.0);
  return wave;
}

// For example, note 57 gives 440 * 2^-1 = 220 Hz.
double NoteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void Add(Wave& wave, const Note& note) {
  const auto first = static_cast<std::size_t>(note.Start * wave.Rate);
  const auto count = static_cast<std::size_t>(note.Length * wave.Rate);
  // A FrequencyEnd of zero or less makes the ratio below 1, so the pitch stays steady.
  const double end = note.FrequencyEnd > 0 ? note.FrequencyEnd : note.Frequency;
  const double nyquist = wave.Rate / 2.0;
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / wave.Rate;
    const double progress = static_cast<double>(i) / count;
    // Sweeps glide in pitch (geometrically), as the ear hears them evenly.
    const double frequency = note.Frequency * std::pow(end / note.Frequency, progress);
    // The phase is summed step by step rather than taken from t, so it stays continuous while the
    // frequency changes.
    phase += 2 * std::numbers::pi * frequency / wave.Rate;
    const double attack = note.Attack > 0 ? std::min(1.0, t / note.Attack) : 1.0;
    // This fades to zero over the last 12 ms; 6 ms before the end it is 0.5.
    const double release = std::min(1.0, (note.Length - t) / Release);
    // The exponential fall starts only once the attack is over.
    const double envelope = attack * release * std::exp(-std::max(0.0, t - note.Attack) / note.Decay);
    double value = 0;
    for (const Partial& p : note.Partials) {
      // Partials at or above 90% of Nyquist are skipped to avoid aliasing: at 11025 Hz the limit
      // is 4961.25 Hz.
      if (frequency * p.Ratio >= nyquist * 0.9) continue;
      // Higher partials fade sooner, as on a struck string or bell.
      value += p.Amplitude * std::sin(phase * p.Ratio) * std::exp(-t * (p.Ratio - 1) / (4 * note.Decay));
    }
    Mix(wave, first + i, note.Amplitude * envelope * value, note.Pan);
  }
}

void Add(Wave& wave, const Noise& noise) {
  const auto first = static_cast<std::size_t>(noise.Start * wave.Rate);
  const auto count = static_cast<std::size_t>(noise.Length * wave.Rate);
  std::uint32_t state = noise.Seed;
  double low = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // A linear congruential generator, so the same Seed gives the same noise on every run.
    state = state * 1664525u + 1013904223u;
    // The top 24 bits are mapped onto -1..1.
    const double white = static_cast<double>(state >> 8) / (1u << 24) * 2 - 1;
    // A one-pole low-pass filter: Smoothing 0 passes white noise, and values near 1 keep less of
    // the high frequencies.
    low = low * noise.Smoothing + white * (1 - noise.Smoothing);
    const double t = static_cast<double>(i) / wave.Rate;
    const double release = std::min(1.0, (noise.Length - t) / Release);
    Mix(wave, first + i, noise.Amplitude * low * release * std::exp(-t / noise.Decay), 0);
  }
}

void Echo(Wave& wave, double delay, double gain, int repeats) {
  // The delay is counted in samples, not frames, so each repeat lands on the same channel.
  const auto offset = static_cast<std::size_t>(delay * wave.Rate) * wave.Channels;
  // A copy of the dry signal is kept so each repeat echoes the original and not the earlier
  // echoes; a gain of 0.5 gives levels of 0.5, 0.25 and 0.125.
  const std::vector<double> dry = wave.Samples;
  double level = 1;
  for (int r = 1; r <= repeats; ++r) {
    level *= gain;
    for (std::size_t i = 0; i + r * offset < wave.Samples.size(); ++i) wave.Samples[i + r * offset] += dry[i] * level;
  }
}

void Finish(Wave& wave, double peak, double fadeIn, double fadeOut) {
  double loudest = 0;
  for (double s : wave.Samples) loudest = std::max(loudest, std::abs(s));
  // An all-silent wave gets a scale of 0 and so avoids a division by zero.
  const double scale = loudest > 0 ? peak / loudest : 0;
  const std::size_t frames = Frames(wave);
  // At least one frame, so a fade of zero seconds divides by nothing smaller than 1.
  const double inFrames = std::max(1.0, fadeIn * wave.Rate), outFrames = std::max(1.0, fadeOut * wave.Rate);
  for (std::size_t f = 0; f < frames; ++f) {
    // The smaller of the two ramps wins, so the last frame always ends at 0.
    const double ramp = std::min({1.0, f / inFrames, (frames - 1 - f) / outFrames});
    for (int c = 0; c < wave.Channels; ++c) wave.Samples[f * wave.Channels + c] *= scale * ramp;
  }
}

bool WriteWav(const std::string& path, const Wave& wave) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const auto dataBytes = static_cast<std::uint32_t>(wave.Samples.size() * 2);
  const auto channels = static_cast<std::uint32_t>(wave.Channels);
  const auto rate = static_cast<std::uint32_t>(wave.Rate);
  out.write("RIFF", 4);
  // The RIFF size counts the 36 header bytes that follow this field, plus the data.
  PutLittleEndian(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, channels, 2);
  PutLittleEndian(out, rate, 4);
  PutLittleEndian(out, rate * channels * 2, 4);
  PutLittleEndian(out, channels * 2, 2);
  PutLittleEndian(out, 16, 2);
  out.write("data", 4);
  PutLittleEndian(out, dataBytes, 4);
  for (double s : wave.Samples) {
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
    PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
  }
  out.close();
  // The stream's state after close reports any failure to open, write or close the file.
  return static_cast<bool>(out);
}

}  // namespace synth
