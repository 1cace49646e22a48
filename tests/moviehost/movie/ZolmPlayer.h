#pragma once

#include <QPoint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ManualFrameClock.h"
#include "ShockwaveFlash.h"
#include "ZolmMovie.h"

// The game in the player, answering its commands as the host does: 10
// restores the given saved texts and calls "LStart". The player is as large
// as the stage, so its points are stage points. Every sound is recorded.
class ZolmPlayer {
 public:
  struct Sound {
    std::string File;
    double Volume;
    double Pan;
  };

  explicit ZolmPlayer(std::uint32_t seed, std::map<std::string, std::string> saved = {});
  ~ZolmPlayer();

  // Plays the splash to its 40th frame, when the game starts.
  void StartUp();
  void Step(int frames = 1) { Clock->Step(frames); }
  // Steps until the state machine rests in state 0 (or the game has ended);
  // the frames stepped, or -1 when it does not within limit frames.
  int StepUntilIdle(int limit = 5000);
  void MoveTo(QPoint at) { Player->MouseMove(at); }
  void Click(QPoint at);
  // A click, then a second one as the window system reports a double-click:
  // its press comes as a double-click event.
  void DoubleClick(QPoint at);

  zolm::Root& Root() { return Movie->Root(); }
  TClipRef Clip(const std::string& path) { return Movie->Stage().Find(path); }
  // The board as the save packs it: one digit a cell.
  std::string Board();

  ManualFrameClock* Clock;
  TZolmMovie* Movie;
  std::unique_ptr<TShockwaveFlash> Player;
  std::map<std::string, std::string> Saved;
  std::vector<std::string> Commands;
  std::vector<Sound> Sounds;
};
