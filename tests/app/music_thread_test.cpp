/*
 * Tests the music worker. TMusicEvents is the signal set it waits on. MusicThread is driven step
 * by step on the test thread with a fake tick count and a fake device that logs each call. The
 * file also tests the track listing of a folder and TMusicPlayer with a real worker thread. The
 * sequence table reads as signal scripts paired with the device calls they must cause.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "Clock.h"
#include "FakeMusicDevice.h"
#include "MusicThread.h"

namespace {

using namespace std::chrono_literals;
using Calls = std::vector<std::string>;

TEST(MusicEvents, AWaitTakesTheFirstInOrderAndOnlyQuitStaysSignalled) {
  TMusicEvents events;
  // A zero wait with nothing signalled times out.
  EXPECT_EQ(events.WaitAny(0ms), TMusicEvents::Timeout);
  events.Signal(TMusicEvents::PauseEvent);
  events.Signal(TMusicEvents::ResumeEvent);
  events.Signal(TMusicEvents::PlayEvent);
  events.Signal(TMusicEvents::PlayEvent);
  // Of Pause, Resume and Play, the wait returns Play and then Resume, and the two Play signals
  // give only one wait. Quit is returned again on the next wait.
  EXPECT_EQ(events.WaitAny(0ms), TMusicEvents::PlayEvent);
  EXPECT_EQ(events.WaitAny(0ms), TMusicEvents::ResumeEvent);
  events.Signal(TMusicEvents::QuitEvent);
  EXPECT_EQ(events.WaitAny(0ms), TMusicEvents::QuitEvent);
  EXPECT_EQ(events.WaitAny(0ms), TMusicEvents::QuitEvent);
}

// The worker's steps driven one by one on this thread, with the tick count in the test's hand.
class MusicThreadTest : public testing::Test {
 protected:
  void SetUp() override {
    // Every tick-count read returns Now, which only Run's "timeout" and "500ms" steps advance.
    platform::SetTickCountSource([this] { return Now; });
  }
  void TearDown() override { platform::SetTickCountSource(nullptr); }

  // Takes every signalled event as the worker's loop would, until a wait would time out.
  bool Drain(MusicThread& worker) {
    // A false result from Handle means the worker's loop would end, so Drain stops and reports it.
    for (TMusicEvents::Event e; (e = Events.WaitAny(0ms)) != TMusicEvents::Timeout;)
      if (!worker.Handle(e)) return false;
    return true;
  }

  // Steps: a signal ("Play", "Stop", "Pause", "Resume"), "end" (the track finishes), "timeout" (a second with no
  // signal), "500ms" (half a second passes).
  void Run(MusicThread& worker, const std::string& steps) {
    // Steps are split on whitespace. Any word not matched below is treated as Resume.
    std::istringstream in(steps);
    for (std::string step; in >> step;) {
      if (step == "end") Log->EndTrack();
      else if (step == "500ms") Now += 500;
      else if (step == "timeout") {
        // A timeout step moves the clock a full second and hands Timeout to the worker without
        // going through Events.
        Now += 1000;
        worker.Handle(TMusicEvents::Timeout);
      } else {
        const auto signal = step == "Play"     ? TMusicEvents::PlayEvent
                            : step == "Stop"   ? TMusicEvents::StopEvent
                            : step == "Pause"  ? TMusicEvents::PauseEvent
                                               : TMusicEvents::ResumeEvent;
        Events.Signal(signal);
      }
      // The signalled events are handled after every step, so a signal takes effect before the
      // next step.
      Drain(worker);
    }
  }

  MusicThread Worker(std::vector<std::string> tracks) {
    // The fake device writes each call to Log, which the test shares.
    return MusicThread(Events, std::move(tracks), std::make_unique<FakeMusicDevice>(Log));
  }

  std::uint32_t Now = 5000;
  TMusicEvents Events;
  std::shared_ptr<FakeMusicLog> Log = std::make_shared<FakeMusicLog>();
};

struct Sequence {
  const char* Name;
  std::vector<std::string> Tracks;
  std::string Steps;
  Calls Expected;
};

class MusicSequences : public MusicThreadTest, public testing::WithParamInterface<Sequence> {};

TEST_P(MusicSequences, DriveTheDevice) {
  MusicThread worker = Worker(GetParam().Tracks);
  Run(worker, GetParam().Steps);
  EXPECT_EQ(Log->Take(), GetParam().Expected);
}

// Two tracks: opening them shows the logged name without its folder.
const std::vector<std::string> AB = {"/m/A.ogg", "/m/B.ogg"};
// The three calls that start track A: close whatever was open, open A, play.
const Calls OpenA = {"close", "open A.ogg", "play"};

// Concatenates the call lists in order.
Calls Join(std::initializer_list<Calls> parts) {
  Calls all;
  for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// In ABAInALoop each timeout asks for status, and the timeout after an ended track opens the next,
// wrapping from B back to A. Pausing or resuming twice calls the device once, while each Stop
// closes. Play during a pause opens the next track without playing it until Resume. A track that
// fails to open is passed over at the next status check. In the half-second row, Resume keeps
// arriving so no wait times out, yet the next track still opens once the ticks have moved on.
INSTANTIATE_TEST_SUITE_P(
    Cases, MusicSequences,
    testing::Values(
        Sequence{"ABAInALoop", AB, "Play timeout end timeout end timeout",
                 Join({OpenA, {"status", "status", "close", "open B.ogg", "play", "status", "close", "open A.ogg",
                               "play"}})},
        Sequence{"PauseAndResumeKeepTheTrack", AB, "Play Pause Pause timeout timeout Resume Resume timeout",
                 Join({OpenA, {"pause", "resume", "status", "status"}})},
        Sequence{"StopThenPlayOpensTheNextTrack", AB, "Play Stop Stop timeout Play",
                 Join({OpenA, {"close", "close", "open B.ogg", "play"}})},
        Sequence{"PlayWhilePausedOpensSilentlyUntilResumed", AB, "Play Pause Stop Play timeout Resume",
                 Join({OpenA, {"pause", "close", "close", "open B.ogg", "resume", "status"}})},
        Sequence{"ATrackThatFailsToOpenIsSkipped", {"/m/broken.ogg", "/m/B.ogg"}, "Play timeout",
                 {"close", "open broken.ogg", "status", "close", "open B.ogg", "play"}},
        Sequence{"PlayWhileATrackIsOpenDoesNothing", AB, "Play Play Play", OpenA},
        Sequence{"SignalsEveryHalfSecondDoNotHoldBackTheNextTrack", AB,
                 "Play end 500ms Resume 500ms Resume 500ms Resume",
                 Join({OpenA, {"status", "close", "open B.ogg", "play"}})},
        Sequence{"SignalsBeforeAnyPlayAreIgnored", AB, "Pause Resume Stop timeout", {}}),
    [](const testing::TestParamInfo<Sequence>& info) { return std::string(info.param.Name); });

TEST_F(MusicThreadTest, QuitTogetherWithAnotherEventEndsTheLoop) {
  MusicThread worker = Worker(AB);
  Events.Signal(TMusicEvents::PlayEvent);
  Events.Signal(TMusicEvents::QuitEvent);
  // Both events are pending at once. Drain reports the end and the device is never touched, so
  // Quit is taken before Play.
  EXPECT_FALSE(Drain(worker));
  EXPECT_TRUE(Log->Take().empty());
}

TEST_F(MusicThreadTest, NoTracksEndsAtOnceWithoutTouchingTheDevice) {
  Events.Signal(TMusicEvents::PlayEvent);
  // With no tracks, Run returns without waiting, so the Play signal is still pending afterwards.
  Worker({}).Run();
  EXPECT_TRUE(Log->Take().empty());
  EXPECT_EQ(Events.WaitAny(0ms), TMusicEvents::PlayEvent);
}

// Writes a one-byte file, enough for it to be listed as a track.
void Touch(const QString& path) { std::ofstream(path.toStdString()) << "x"; }

TEST(ListTracks, OrdinaryVisibleFilesOnlyWithTheirFolder) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/MUSIC/";
  // A subfolder and a dot-file sit beside the two tracks, and neither is listed.
  ASSERT_TRUE(QDir().mkpath(folder + "sub"));
  Touch(folder + "b.ogg");
  Touch(folder + "a track.wav");
  Touch(folder + ".hidden.ogg");
  std::vector<std::string> tracks = ListTracks(folder.toStdString());
  // Sorted, because the order of the listing is not part of the check.
  std::sort(tracks.begin(), tracks.end());
  EXPECT_EQ(tracks, (std::vector<std::string>{(folder + "a track.wav").toStdString(), (folder + "b.ogg").toStdString()}));
  // A folder that does not exist gives an empty list.
  EXPECT_TRUE(ListTracks((dir.path() + "/none/").toStdString()).empty());
}

// The real worker thread: the player's signals reach it, and a quit ends it while it plays.
class MusicPlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    // Each device the player creates logs into this test's Log.
    platform::SetMusicDeviceFactory([log = Log] { return std::make_unique<FakeMusicDevice>(log); });
  }
  void TearDown() override { platform::SetMusicDeviceFactory(nullptr); }

  QTemporaryDir Dir;
  std::shared_ptr<FakeMusicLog> Log = std::make_shared<FakeMusicLog>();
};

TEST_F(MusicPlayerTest, QuitWhilePlayingEndsTheWorkerAndClosesTheTrack) {
  Touch(Dir.path() + "/A.wav");
  TMusicPlayer player(Dir.path().toStdString() + "/");
  player.Start();
  player.SignalPlay();
  // WaitFor holds the test until the worker thread has made that call, so the pause is signalled
  // only while a track plays.
  ASSERT_TRUE(Log->WaitFor("play"));
  player.SignalPause();
  ASSERT_TRUE(Log->WaitFor("pause"));
  // Quit ends the worker while the track is paused. The final close shows that the worker closed
  // the track on its way out.
  player.Quit();
  EXPECT_EQ(Log->Take(), (Calls{"close", "open A.wav", "play", "pause", "close"}));
}

TEST_F(MusicPlayerTest, AMissingFolderEndsTheWorkerBeforeAnySignal) {
  // The folder does not exist, so the worker ends before handling any signal and makes no device
  // call.
  TMusicPlayer player(Dir.path().toStdString() + "/MUSIC/");
  player.Start();
  player.SignalPlay();
  player.SignalResume();
  player.Quit();
  EXPECT_TRUE(Log->Take().empty());
}

}  // namespace
