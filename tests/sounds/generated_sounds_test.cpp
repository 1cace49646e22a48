/*
 * Loads each generated wave file with SDL and checks its format, length and levels. Dropla and
 * Zolm are path prefixes under the build directory. Each case names a file, an expected sample
 * rate and a longest duration.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

struct SoundFile {
  std::string Path;
  int Rate;           // 0: any
  double MaxSeconds;
};

class GeneratedSound : public testing::TestWithParam<SoundFile> {};

// Every sound is a clean PCM wave: the promised rate and channels, short,
// not clipped, and silent at both ends so that it neither starts nor stops with a click.
TEST_P(GeneratedSound, IsAShortCleanMonoWave) {
  const SoundFile file = GetParam();
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  ASSERT_NE(SDL_LoadWAV(file.Path.c_str(), &spec, &buffer, &bytes), nullptr) << SDL_GetError();
  const auto* samples = reinterpret_cast<const std::int16_t*>(buffer);
  // Samples are 16-bit mono, so two bytes make one sample.
  const std::size_t count = bytes / 2;
  EXPECT_EQ(spec.format, AUDIO_S16LSB);
  EXPECT_EQ(spec.channels, 1);
  if (file.Rate != 0) {
    EXPECT_EQ(spec.freq, file.Rate);
  }
  EXPECT_GT(count, 0u);
  // Duration is samples over rate: 1102 samples at 11025 Hz is just under 0.1 seconds.
  EXPECT_LE(static_cast<double>(count) / spec.freq, file.MaxSeconds);
  int peak = 0;
  for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
  // Under 32000 keeps the peak below the 16-bit limit of 32767; over 8000 keeps it well above
  // silence.
  EXPECT_LT(peak, 32000);
  EXPECT_GT(peak, 8000);
  EXPECT_LT(std::abs(int{samples[0]}), 300);
  EXPECT_LT(std::abs(int{samples[count - 1]}), 300);
  SDL_FreeWAV(buffer);
}

const std::string Dropla = QUORVANA_BUILD_DIR "/app/";
const std::string Zolm = QUORVANA_BUILD_DIR "/moviehost/sounds/";

INSTANTIATE_TEST_SUITE_P(
    Files, GeneratedSound,
    testing::Values(SoundFile{Dropla + "WAV/move.wav", 0, 0.1}, SoundFile{Dropla + "WAV/clear.wav", 0, 1},
                    SoundFile{Dropla + "WAV/new.wav", 0, 1}, SoundFile{Dropla + "WAV/GameOver.wav", 0, 2},
                    SoundFile{Zolm + "start.wav", 11025, 0.5}, SoundFile{Zolm + "connect.wav", 11025, 0.5},
                    SoundFile{Zolm + "bang.wav", 11025, 0.5}, SoundFile{Zolm + "down.wav", 11025, 0.1},
                    SoundFile{Zolm + "go.wav", 11025, 2}, SoundFile{Dropla + "MUSIC/Meadow.wav", 0, 60},
                    SoundFile{Dropla + "MUSIC/Dusk.wav", 0, 60}));

}  // namespace
