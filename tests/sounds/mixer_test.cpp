/*
 * Runs the platform sound layer against the real mixer. It covers wave sounds on their single
 * channel, effects spread over the other channels, and the music device's open, play, pause,
 * resume and close states. The first two tests need OpenAudioDevice to succeed before anything
 * plays.
 */
#include <gtest/gtest.h>

#include <string>

#include "AudioDevice.h"
#include "MusicDevice.h"
#include "Sound.h"
#include "SoundEffect.h"

namespace {

// The real mixer on the dummy audio driver: what the fakes stand in for.
const std::string Wav = QUORVANA_BUILD_DIR "/app/WAV/";
const std::string Music = QUORVANA_BUILD_DIR "/app/MUSIC/";
constexpr unsigned Async = platform::SND_FILENAME | platform::SND_NODEFAULT | platform::SND_ASYNC;

TEST(Mixer, PlaysWaveSoundsOnOneVoice) {
  ASSERT_TRUE(platform::OpenAudioDevice());
  EXPECT_TRUE(platform::PlaySound((Wav + "GameOver.wav").c_str(), Async));
  // With SND_NOSTOP added, the call fails while GameOver is still playing; clear.wav without it
  // succeeds.
  EXPECT_FALSE(platform::PlaySound((Wav + "move.wav").c_str(), Async | platform::SND_NOSTOP));
  EXPECT_TRUE(platform::PlaySound((Wav + "clear.wav").c_str(), Async));
  // A missing file and a null name both fail, and after these calls the wave channel is silent.
  EXPECT_FALSE(platform::PlaySound((Wav + "none.wav").c_str(), Async));
  EXPECT_FALSE(platform::PlaySound(nullptr, Async));
  EXPECT_FALSE(platform::Mixer().IsPlaying(platform::AudioMixer::WaveChannel));
}

TEST(Mixer, EffectsTakeEveryChannelButTheVoiceAndThenTheOldest) {
  ASSERT_TRUE(platform::OpenAudioDevice());
  platform::AudioMixer& mixer = platform::Mixer();
  for (int i = 0; i < 40; ++i) {
    // Through forty requests EffectChannel always returns a non-negative channel other than the
    // wave channel.
    const int channel = mixer.EffectChannel();
    ASSERT_NE(channel, platform::AudioMixer::WaveChannel);
    ASSERT_GE(channel, 0);
    ASSERT_TRUE(mixer.Play(channel, Wav + "GameOver.wav", 64, 255, 100));
  }
  // A sound effect also stays off the wave channel.
  platform::TSoundEffect(Wav + "clear.wav").Start();
  EXPECT_FALSE(mixer.IsPlaying(platform::AudioMixer::WaveChannel));
}

TEST(Mixer, MusicOpensPlaysPausesResumesAndCloses) {
  auto device = platform::CreateMusicDevice();
  EXPECT_EQ(device->Status(), platform::MusicMode::Stopped);
  ASSERT_TRUE(device->Open(Music + "Meadow.wav"));
  // Opening a file leaves the device stopped until Play.
  EXPECT_EQ(device->Status(), platform::MusicMode::Stopped);
  EXPECT_TRUE(device->Play());
  EXPECT_EQ(device->Status(), platform::MusicMode::Playing);
  EXPECT_TRUE(device->Pause());
  EXPECT_EQ(device->Status(), platform::MusicMode::Paused);
  EXPECT_TRUE(device->Resume());
  EXPECT_EQ(device->Status(), platform::MusicMode::Playing);
  // Opening Dusk while Meadow plays succeeds, and Resume then reports Playing.
  ASSERT_TRUE(device->Open(Music + "Dusk.wav"));
  EXPECT_TRUE(device->Resume());
  EXPECT_EQ(device->Status(), platform::MusicMode::Playing);
  device->Close();
  EXPECT_EQ(device->Status(), platform::MusicMode::Stopped);
  // After Close the status is Stopped and Play fails.
  EXPECT_FALSE(device->Play());
}

TEST(Mixer, AFileNameIsNeverACommand) {
  auto device = platform::CreateMusicDevice();
  // The whole string is taken as one path, so the extra words make a name that does not exist. A
  // directory also fails to open, and with nothing open Play fails.
  EXPECT_FALSE(device->Open(Music + "none.wav alias x wait"));
  EXPECT_FALSE(device->Open(QUORVANA_BUILD_DIR "/app"));
  EXPECT_FALSE(device->Play());
  EXPECT_EQ(device->Status(), platform::MusicMode::Stopped);
}

}  // namespace
