#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL_mixer.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "AudioDevice.h"
#include "Clock.h"
#include "MusicDevice.h"
#include "Sound.h"
#include "SoundEffect.h"
#include "sounds/Synth.h"

namespace {

using platform::AudioMixer;

constexpr unsigned Async = platform::SND_FILENAME | platform::SND_NODEFAULT | platform::SND_ASYNC;
constexpr int EffectGroup = 1;
constexpr std::uint32_t RestDelay = 30000;

bool DeviceOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

// Only while the device is open: a closed mixer has no channels to ask.
int PlayingEffectChannel() {
  for (int channel = 1; channel < Mix_AllocateChannels(-1); ++channel)
    if (Mix_Playing(channel) != 0) return channel;
  return -1;
}

// The real mixer on the dummy driver, with a tone long enough to be still
// playing when a test looks; the tests halt it to end it. The tick count is
// the test's own, stepped by Wait.
class AudioDeviceRest : public testing::Test {
 protected:
  void SetUp() override { platform::SetTickCountSource([this] { return Now; }); }
  void TearDown() override { platform::SetTickCountSource(nullptr); }
  void Wait(std::uint32_t ms) { Now += ms; }

  static void SetUpTestSuite() {
    Tone = testing::TempDir() + "audio_device_tone_" + std::to_string(getpid()) + ".wav";
    synth::Wave wave = synth::Silence(8000, 1, 2);
    synth::Add(wave, {.Length = 2, .Frequency = 440, .Decay = 10});
    ASSERT_TRUE(synth::WriteWav(Tone, wave));
  }
  static void TearDownTestSuite() { std::remove(Tone.c_str()); }

  static std::string Tone;
  // Close to the wrap of the 32-bit count, which the silence must survive.
  std::uint32_t Now = 0xFFFFFFFF - 20000;
};

std::string AudioDeviceRest::Tone;

TEST_F(AudioDeviceRest, ASilentDeviceRestsAndTheNextSoundOpensItAsBefore) {
  ASSERT_TRUE(platform::PlaySound(Tone.c_str(), Async));
  platform::Mixer().Halt(AudioMixer::WaveChannel);
  Wait(RestDelay);
  EXPECT_TRUE(platform::RestAudioDeviceIfSilent());
  EXPECT_FALSE(DeviceOpen());
  EXPECT_FALSE(platform::Mixer().IsPlaying(AudioMixer::WaveChannel));

  platform::TSoundEffect effect(Tone);
  effect.SetVolume(50);
  effect.SetPan(100);
  effect.Start();
  ASSERT_TRUE(DeviceOpen());
  EXPECT_EQ(Mix_AllocateChannels(-1), 16);
  EXPECT_EQ(Mix_GroupCount(EffectGroup), 15);
  EXPECT_EQ(Mix_Playing(AudioMixer::WaveChannel), 0);
  const int channel = PlayingEffectChannel();
  ASSERT_GE(channel, 1);
  EXPECT_EQ(Mix_Volume(channel, -1), 64);
  // A free-channel play skips the reserved voice and the busy effect channel.
  Mix_Chunk* chunk = Mix_LoadWAV(Tone.c_str());
  ASSERT_NE(chunk, nullptr);
  EXPECT_GT(Mix_PlayChannel(-1, chunk, 0), channel);
  Mix_HaltChannel(-1);
  Mix_FreeChunk(chunk);

  Wait(RestDelay);
  EXPECT_TRUE(platform::RestAudioDeviceIfSilent());
  EXPECT_TRUE(platform::PlaySound(Tone.c_str(), Async));
  EXPECT_TRUE(platform::Mixer().IsPlaying(AudioMixer::WaveChannel));
  EXPECT_EQ(PlayingEffectChannel(), -1);
}

TEST_F(AudioDeviceRest, ItRestsAfterThirtySecondsWithoutASoundAndNotBefore) {
  platform::TSoundEffect(Tone).Start();
  Mix_HaltChannel(-1);
  Wait(RestDelay - 1);
  EXPECT_FALSE(platform::RestAudioDeviceIfSilent());
  EXPECT_TRUE(DeviceOpen());
  Wait(1);
  EXPECT_TRUE(platform::RestAudioDeviceIfSilent());
  EXPECT_FALSE(DeviceOpen());
}

TEST_F(AudioDeviceRest, EachSoundStartsTheSilenceAfresh) {
  platform::TSoundEffect(Tone).Start();
  Wait(RestDelay - 1);
  ASSERT_TRUE(platform::PlaySound(Tone.c_str(), Async));
  Mix_HaltChannel(-1);
  Wait(RestDelay - 1);
  EXPECT_FALSE(platform::RestAudioDeviceIfSilent());
  Wait(1);
  EXPECT_TRUE(platform::RestAudioDeviceIfSilent());
}

// A channel still playing is heard: the silence begins when it is found quiet.
TEST_F(AudioDeviceRest, ADevicePlayingAChannelStaysOpen) {
  platform::TSoundEffect(Tone).Start();
  Wait(RestDelay);
  EXPECT_FALSE(platform::RestAudioDeviceIfSilent());
  ASSERT_TRUE(DeviceOpen());
  EXPECT_GE(PlayingEffectChannel(), 1);
  Mix_HaltChannel(-1);
  Wait(RestDelay - 1);
  EXPECT_FALSE(platform::RestAudioDeviceIfSilent());
  Wait(1);
  EXPECT_TRUE(platform::RestAudioDeviceIfSilent());
}

// Music holds the device for the rest of the process, so this case comes last.
TEST_F(AudioDeviceRest, OnceMusicOpenedTheDeviceItNeverRests) {
  auto music = platform::CreateMusicDevice();
  ASSERT_TRUE(music->Open(Tone));
  music->Close();
  Wait(RestDelay);
  EXPECT_FALSE(platform::RestAudioDeviceIfSilent());
  EXPECT_TRUE(DeviceOpen());
  platform::TSoundEffect(Tone).Start();
  Mix_HaltChannel(-1);
  Wait(RestDelay);
  EXPECT_FALSE(platform::RestAudioDeviceIfSilent());
  EXPECT_TRUE(DeviceOpen());
}

}  // namespace
