/*
 * Tests the sound layer through FakeMixer, whose channels stay busy until a test clears them.
 * PlaySound plays on the mixer's single wave channel, where a new sound replaces the current one,
 * a null name stops it, and SND_NOSTOP skips while the channel is busy. TSoundEffect sounds go to
 * channels that EffectChannel picks. A handler or recorder, when set, receives calls in place of
 * the mixer. The fixture installs the fake before each test and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "AudioDevice.h"
#include "Sound.h"
#include "SoundEffect.h"

namespace {

using platform::AudioMixer;

// Channels that play until the test says they ended.
class FakeMixer final : public AudioMixer {
 public:
  struct Started {
    int Channel;
    std::string File;
    int Volume, Left, Right;
  };

  bool Open() override { return HasDevice; }
  // at() rejects channel numbers beyond the four the fake has.
  bool IsPlaying(int channel) override { return Busy.at(channel); }
  void Halt(int channel) override {
    Halted.push_back(channel);
    Busy.at(channel) = false;
  }
  int EffectChannel() override {
    // Returns the first free channel from 1 upward, or 1 when every channel is busy.
    for (int c = 1; c < static_cast<int>(Busy.size()); ++c)
      if (!Busy[c]) return c;
    return 1;
  }
  bool Play(int channel, const std::string& file, int volume, int left, int right) override {
    // Any file name containing "missing" fails to play and is not recorded, standing in for an
    // absent file.
    if (file.find("missing") != std::string::npos) return false;
    Plays.push_back({channel, file, volume, left, right});
    Busy.at(channel) = true;
    return true;
  }

  bool HasDevice = true;
  std::vector<bool> Busy = std::vector<bool>(4, false);
  std::vector<Started> Plays;
  std::vector<int> Halted;
};

class SoundTest : public testing::Test {
 protected:
  void SetUp() override { platform::SetMixerForTests(&Mixer); }
  void TearDown() override { platform::SetMixerForTests(nullptr); }

  FakeMixer Mixer;
};

constexpr unsigned Async = platform::SND_FILENAME | platform::SND_NODEFAULT | platform::SND_ASYNC;
constexpr unsigned NoStop = Async | platform::SND_NOSTOP;

TEST_F(SoundTest, ANewSoundTakesTheOneVoiceFromTheSoundThatPlays) {
  EXPECT_TRUE(platform::PlaySound("clear.wav", Async));
  EXPECT_TRUE(platform::PlaySound("new.wav", Async));
  ASSERT_EQ(Mixer.Plays.size(), 2u);
  EXPECT_EQ(Mixer.Plays[0].Channel, AudioMixer::WaveChannel);
  EXPECT_EQ(Mixer.Plays[1].Channel, AudioMixer::WaveChannel);
  EXPECT_EQ(Mixer.Plays[1].Volume, AudioMixer::MaxVolume);
  EXPECT_EQ(Mixer.Plays[1].Left, AudioMixer::FullPan);
  EXPECT_EQ(Mixer.Plays[1].Right, AudioMixer::FullPan);
}

TEST_F(SoundTest, NoStopSkipsWhileASoundPlaysAndPlaysOnceItEnded) {
  platform::PlaySound("clear.wav", Async);
  EXPECT_FALSE(platform::PlaySound("move.wav", NoStop));
  EXPECT_EQ(Mixer.Plays.size(), 1u);

  // Clearing the busy flag stands in for the clip ending on its own.
  Mixer.Busy[AudioMixer::WaveChannel] = false;
  EXPECT_TRUE(platform::PlaySound("move.wav", NoStop));
  EXPECT_EQ(Mixer.Plays.back().File, "move.wav");
}

TEST_F(SoundTest, ANullNameStopsWhatPlaysAndStartsNothing) {
  platform::PlaySound("clear.wav", Async);
  EXPECT_FALSE(platform::PlaySound(nullptr, Async));
  // Only the wave channel is halted by a null name.
  EXPECT_EQ(Mixer.Halted, std::vector<int>{AudioMixer::WaveChannel});
  EXPECT_EQ(Mixer.Plays.size(), 1u);
}

TEST_F(SoundTest, NoDeviceOrAMissingFileStartsNothing) {
  EXPECT_FALSE(platform::PlaySound("WAV/missing.wav", Async));
  Mixer.HasDevice = false;
  EXPECT_FALSE(platform::PlaySound("clear.wav", Async));
  EXPECT_FALSE(platform::PlaySound(nullptr, Async));
  // Even an effect start reaches neither Play nor Halt when no device opens.
  platform::TSoundEffect("bang.wav").Start();
  EXPECT_TRUE(Mixer.Plays.empty());
  EXPECT_TRUE(Mixer.Halted.empty());
}

TEST_F(SoundTest, TheHandlerReceivesEveryCallInsteadOfTheMixer) {
  std::vector<std::string> calls;
  platform::SetPlaySoundHandler([&](const char* file, unsigned flags) {
    // Records the name, or "stop" for null, and whether the flags were exactly NoStop, so the
    // handler sees the caller's arguments unchanged.
    calls.push_back((file ? file : "stop") + std::string(flags == NoStop ? " nostop" : ""));
    return true;
  });
  platform::PlaySound("move.wav", NoStop);
  platform::PlaySound(nullptr, Async);
  platform::SetPlaySoundHandler(nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"move.wav nostop", "stop"}));
  EXPECT_TRUE(Mixer.Plays.empty());
}

TEST_F(SoundTest, EffectsOverlapOnTheirOwnChannelsAndLeaveTheVoiceAlone) {
  platform::TSoundEffect bang("bang.wav");
  bang.Start();
  // The first start marks its channel busy, so EffectChannel hands the second start the next free
  // channel and the two overlap.
  bang.Start();
  ASSERT_EQ(Mixer.Plays.size(), 2u);
  EXPECT_NE(Mixer.Plays[0].Channel, AudioMixer::WaveChannel);
  EXPECT_NE(Mixer.Plays[1].Channel, AudioMixer::WaveChannel);
  EXPECT_NE(Mixer.Plays[0].Channel, Mixer.Plays[1].Channel);
  EXPECT_TRUE(Mixer.Halted.empty());
}

struct EffectCase {
  double Volume, Pan;
  int MixerVolume, Left, Right;
};

class SoundEffectLevels : public SoundTest, public testing::WithParamInterface<EffectCase> {};

TEST_P(SoundEffectLevels, VolumeAndPanReachTheMixerClamped) {
  const EffectCase c = GetParam();
  platform::TSoundEffect effect("connect.wav");
  effect.SetVolume(c.Volume);
  effect.SetPan(c.Pan);
  effect.Start();
  ASSERT_EQ(Mixer.Plays.size(), 1u);
  EXPECT_EQ(Mixer.Plays[0].Volume, c.MixerVolume);
  EXPECT_EQ(Mixer.Plays[0].Left, c.Left);
  EXPECT_EQ(Mixer.Plays[0].Right, c.Right);
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Volume maps linearly onto 0 to 128, so 50 gives 64. Pan 100 silences the left channel and -50
// gives right 127. Values outside the range clamp, so 250 gives 128 and -1e9 gives left 255 and
// right 0. NaN for both gives 128 and 255 on each side.
INSTANTIATE_TEST_SUITE_P(Cases, SoundEffectLevels,
                         testing::Values(EffectCase{100, 0, 128, 255, 255}, EffectCase{50, 100, 64, 0, 255},
                                         EffectCase{0, -100, 0, 255, 0}, EffectCase{100, -50, 128, 255, 127},
                                         EffectCase{250, 300, 128, 0, 255}, EffectCase{-5, -1e9, 0, 255, 0},
                                         EffectCase{NaN, NaN, 128, 255, 255}));

TEST_F(SoundTest, TheRecorderReceivesEveryStartWithClampedValues) {
  std::vector<std::string> starts;
  platform::SetSoundEffectRecorder([&](const std::string& file, double volume, double pan) {
    // Casting to int shows the values the recorder receives after clamping.
    starts.push_back(file + " " + std::to_string(static_cast<int>(volume)) + " " + std::to_string(static_cast<int>(pan)));
  });
  platform::TSoundEffect start("start.wav");
  // 140 is above the volume range, and the recorder sees it clamped to 100.
  start.SetVolume(140);
  start.SetPan(-100);
  start.Start();
  start.Start();
  platform::SetSoundEffectRecorder(nullptr);
  EXPECT_EQ(starts, (std::vector<std::string>{"start.wav 100 -100", "start.wav 100 -100"}));
  // The recorder replaces the mixer, so nothing is played.
  EXPECT_TRUE(Mixer.Plays.empty());
}

}  // namespace
