#pragma once

#include <string>

namespace zolm {

enum class Sound { Start, Connect, Bang, Down, GameOver };  // vsStart ... vsGO

// What the game's rules ask of the movie that shows them. Clips are named by
// their dotted path from the main timeline ("b25", "F.bb3", "_sc.d0"); the
// empty path is the main timeline itself. A goto runs the target frame's
// actions at once, as the movie's clips do.
class GameStage {
 public:
  virtual ~GameStage() = default;

  virtual void GotoAndPlay(const std::string& clip, const std::string& label) = 0;
  virtual void GotoAndStop(const std::string& clip, const std::string& label) = 0;
  virtual void GotoAndStop(const std::string& clip, int frame) = 0;  // frames count from 1
  virtual void MoveClip(const std::string& clip, double x, double y) = 0;
  virtual void SetVisible(const std::string& clip, bool visible) = 0;
  virtual void SetRotation(const std::string& clip, double degrees) = 0;
  // Colours a named part of a clip ("F._btl") with 0xRRGGBB.
  virtual void SetTint(const std::string& part, int rgb) = 0;
  // Attaches the ball clip "_b" as "b" + depth at that depth, at (x, y),
  // replacing what is there.
  virtual void AttachBall(int depth, double x, double y) = 0;
  // Called only while sounds are on; pan -100 (left) to 100 (right).
  virtual void PlaySound(Sound sound, double pan) = 0;
  virtual void FSCommand(int code) = 0;
  // Attaches and centres the game-over dialog "_go" at depth 15000.
  virtual void OpenGameOver() = 0;
  // Attaches and centres the name dialog "_en" at depth 15001.
  virtual void OpenNameDialog() = 0;
};

}  // namespace zolm
