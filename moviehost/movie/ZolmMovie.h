#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Game.h"
#include "GameStage.h"
#include "Movie.h"
#include "MovieRandom.h"
#include "PlayerNames.h"
#include "SoundEffect.h"
#include "Stage.h"
#include "TopTable.h"

// The ball shooter as a movie: its main timeline of six frames ("Init",
// "Main", a third that loops back to "Main", "LStart", "LSave" and "LB"), the clips
// it shows, its sounds, and the game's rules driven once a frame by
// _MainCore.
class TZolmMovie : public TMovie, public zolm::GameStage {
 public:
  explicit TZolmMovie(std::uint32_t seed);
  ~TZolmMovie() override;

  // The movie.
  int FrameRate() const override { return 100; }
  QSize StageSize() const override { return {800, 600}; }
  void AdvanceFrame() override;
  void Paint(QPainter& painter) override;
  QRegion TakeChangedRegion() override;
  bool Idle() const override;
  bool WaitsForPlayer() const override;
  void MouseDown(QPointF at) override;
  void MouseMove(QPointF at) override;
  void MouseUp(QPointF at) override;
  void MouseDoubleClick(QPointF at) override;
  void KeyDown(QKeyCombination key, const std::string& text) override;
  std::string GetVariable(const std::string& name) const override;
  void SetVariable(const std::string& name, const std::string& value) override;
  void RunLabel(const std::string& target, const std::string& label) override;

  // Web pages of the buttons.
  using TMovie::GetURL;

  // What the dialogs work with.
  TStage& Stage() { return FStage; }
  zolm::Game& Game() { return FGame; }
  zolm::Root& Root() { return FGame.root; }
  zolm::TPlayerNames& Names() { return FNames; }
  zolm::TTopTable& Top() { return FTop; }
  // The click of every button: vsDown at pan 0 while sounds are on.
  void SDButton();
  // Applies vVolume to the five sounds.
  void SetVol();

  // The state machine: the gates, then one frame of the state in vCC.
  void _MainCore();
  // Packs the board, the names and the top table into their saved variables.
  void MakeZolm();
  // What every close packs before the host saves: a new game first when one
  // is due (a lost game, or one entered in the top table, is never resumed),
  // then MakeZolm. The close button runs it; the host calls the label "LSave" for
  // a close of its own. A ball in flight is not part of the board yet: the
  // board is packed as it stood before the shot.
  void LSave();

  // What the rules ask of the stage.
  void GotoAndPlay(const std::string& clip, const std::string& label) override;
  void GotoAndStop(const std::string& clip, const std::string& label) override;
  void GotoAndStop(const std::string& clip, int frame) override;
  void MoveClip(const std::string& clip, double x, double y) override;
  void SetVisible(const std::string& clip, bool visible) override;
  void SetRotation(const std::string& clip, double degrees) override;
  void SetTint(const std::string& part, int rgb) override;
  void AttachBall(int depth, double x, double y) override;
  void PlaySound(zolm::Sound sound, double pan) override;
  void FSCommand(int code) override;
  void OpenGameOver() override;
  void OpenNameDialog() override;

 private:
  void AddRootSymbol();
  void InitFrame();
  void LStart();
  TClipRef Clip(const std::string& path) const;

  TStage FStage;
  zolm::MovieRandom Random;
  zolm::Game FGame;
  zolm::TPlayerNames FNames;
  zolm::TTopTable FTop;
  std::array<std::unique_ptr<platform::TSoundEffect>, 5> Sounds;
  // What the host set, as text, until "LStart" converts it.
  std::map<std::string, std::string, std::less<>> Restored;
};
