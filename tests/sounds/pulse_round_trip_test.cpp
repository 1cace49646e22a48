#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "AudioDevice.h"
#include "Clock.h"
#include "support/GameSounds.h"
#include "support/MonitorRecording.h"
#include "support/PulseServer.h"
#include "support/WaveFile.h"

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t RestDelay = 30000;

bool DeviceOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

// The games' mixer through SDL's pulseaudio driver into a PulseAudio daemon of
// the test's own, heard on the monitor of its null sink. The tick count is the
// test's, so that a rest comes without waiting for it.
class PulseRoundTrip : public testing::TestWithParam<GameSound> {
 protected:
  static void SetUpTestSuite() {
    Server = std::make_unique<PulseServer>();
    if (Server->Failure().empty()) Server->UseForSdl();
  }
  static void TearDownTestSuite() {
    Server.reset();
  }
  void SetUp() override {
    if (!Server->Failure().empty()) GTEST_SKIP() << Server->Failure();
    platform::SetTickCountSource([this] { return Now; });
  }
  void TearDown() override { platform::SetTickCountSource(nullptr); }

  // Plays the sound and expects the monitor to hold all of it, at its level.
  void ExpectHeard(MonitorRecording& recording) {
    const auto wave = WaveFile::Load(GetParam().File);
    ASSERT_TRUE(wave) << GetParam().File;
    const int threshold = wave->Peak() / 8;
    const std::size_t before = recording.Frames();
    GetParam().Play(GetParam().File);
    recording.ReadFor(500ms);
    const auto first = recording.FirstLoud(threshold, before);
    ASSERT_TRUE(first) << "the monitor stayed silent";
    const double heard = static_cast<double>(*recording.LastLoud(threshold) - *first) / PulseServer::Rate;
    EXPECT_GE(heard, 0.8 * wave->LoudLength(threshold));
    EXPECT_LE(heard, 1.2 * wave->LoudLength(threshold) + 0.005);
    EXPECT_GE(recording.Peak(before), wave->Peak() / 2);
  }

  static std::unique_ptr<PulseServer> Server;
  std::uint32_t Now = 0;
};

std::unique_ptr<PulseServer> PulseRoundTrip::Server;

TEST_P(PulseRoundTrip, TheMonitorHoldsTheSoundWithTheDeviceOpenAndAfterARest) {
  ASSERT_TRUE(platform::OpenAudioDevice()) << SDL_GetError();
  MonitorRecording recording(Server->Address());
  ASSERT_TRUE(recording.Live()) << "parec records nothing from the monitor";
  ExpectHeard(recording);
  Now += RestDelay;
  ASSERT_TRUE(platform::RestAudioDeviceIfSilent());
  ASSERT_FALSE(DeviceOpen());
  ExpectHeard(recording);
  EXPECT_TRUE(DeviceOpen());
}

INSTANTIATE_TEST_SUITE_P(Sounds, PulseRoundTrip, testing::ValuesIn(GameSounds(QUORVANA_BUILD_DIR)),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
