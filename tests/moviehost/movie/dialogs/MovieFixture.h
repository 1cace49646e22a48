#pragma once

#include <gtest/gtest.h>

#include <QPointF>
#include <memory>
#include <string>
#include <vector>

#include "Shell.h"
#include "SoundEffect.h"
#include "ZolmMovie.h"

// The movie started as the host starts it (first frame, then "LStart" with
// nothing restored), with its sounds and the browser recorded, driven frame
// by frame and by pointer events in stage units.
class MovieFixture : public testing::Test {
 protected:
  struct TSoundPlay {
    std::string File;
    double Volume;
  };

  void SetUp() override {
    platform::SetSoundEffectRecorder(
        [this](const std::string& file, double volume, double) { Sounds.push_back({file, volume}); });
    platform::SetShellOpenHandler([this](const std::string& url) {
      Opened.push_back(url);
      return true;
    });
    Movie = std::make_unique<TZolmMovie>(20261215);
    Movie->AdvanceFrame();
    Movie->RunLabel("_root", "LStart");
    Frames(1);  // "Main", with the window buttons
    Settle();
  }

  void TearDown() override {
    Movie.reset();
    platform::SetSoundEffectRecorder(nullptr);
    platform::SetShellOpenHandler(nullptr);
  }

  zolm::Root& Root() { return Movie->Root(); }
  TClipRef Find(const std::string& path) { return Movie->Stage().Find(path); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) Movie->AdvanceFrame();
  }
  // Runs frames until the game waits for a shot (at most 300).
  void Settle() {
    for (int i = 0; i < 300 && (Root().vCC != zolm::cmNothing || Root().vMPS > 0 || Root().vPause > 0); ++i)
      Movie->AdvanceFrame();
  }

  void Click(QPointF at) {
    Movie->MouseMove(at);
    Movie->MouseDown(at);
    Movie->MouseUp(at);
  }
  // A click at a point of the clip's own units (its origin by default).
  void ClickOn(const std::string& path, QPointF local = {}) {
    const TClipRef clip = Find(path);
    ASSERT_TRUE(clip) << path;
    Click(clip->WorldTransform().map(local));
  }
  // Presses the clip at its origin, moves the pointer to a point in the units
  // of the clip's parent and lets go there.
  void Drag(const std::string& path, QPointF toInParent) {
    const TClipRef clip = Find(path);
    ASSERT_TRUE(clip) << path;
    const QPointF from = clip->WorldTransform().map(QPointF());
    Movie->MouseMove(from);
    Movie->MouseDown(from);
    const QPointF to = clip->Parent()->WorldTransform().map(toInParent);
    Movie->MouseMove(to);
    Movie->MouseUp(to);
  }
  void Type(const std::string& text) {
    for (const char c : text) Movie->KeyDown(Qt::Key_unknown, std::string(1, c));
  }

  // Ends the game as the state machine does: cleared doubles the score.
  void EndGame(double score, bool cleared) {
    Root().vSC = score;
    Root().vBonusF = cleared;
    Movie->Stage().RunActions([&] { Movie->Game().GameOver(); });
  }

  // The number that a score display shows.
  long long Shown(const std::string& display) {
    long long value = 0, power = 1;
    for (int k = 0; k < 7; ++k, power *= 10) {
      const TClipRef digit = Find(display + ".d" + std::to_string(k));
      if (digit && digit->Visible()) value += (digit->CurrentFrame() - 1) * power;
    }
    return value;
  }

  std::unique_ptr<TZolmMovie> Movie;
  std::vector<TSoundPlay> Sounds;
  std::vector<std::string> Opened;
};
