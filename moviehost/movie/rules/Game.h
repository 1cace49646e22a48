#pragma once

#include <string>

#include "GameStage.h"
#include "MovieRandom.h"
#include "Root.h"

namespace zolm {

// The rules of the ball shooter over the main timeline's variables. The
// movie owns the frame loop: its _MainCore applies the gates (vMPS, vPause)
// and then calls Act, which runs one frame of the state in vCC.
class Game {
 public:
  Game(GameStage& stage, MovieRandom& random);

  Root root;

  // "Init": the 323 cells and the next and current ball clips.
  void Init();
  // A new game (AL true, or nothing to resume), or the saved board resumed.
  // Ends by playing the main timeline on from "Main".
  void Start(bool AL);

  // The mouse clip's events, in stage units.
  void MouseMove(double x, double y);
  void MouseDown(double x, double y);
  void MouseUp();

  // One frame of the state in vCC; values outside the table do nothing.
  void Act();

  // The steps of the states, under the movie's names.
  void FPlay();
  void BCalcDelta(double AAng);
  void BCurMove();
  bool BRemoveCalc(int AR, int AC, int ACol);
  void BRemove();
  int BFRemoveCalc();
  void BMakeCurrent();
  void BMakeNext();
  int RColor();
  void SetLevel();
  void DecLevelStep();
  bool MoveRowDown();
  void GameOver();
  void MakeZolm();
  // A close must save a new game instead of this one: the game is lost
  // (from the loss until the next game, whatever its explosions have left
  // on the board) or entered in the top table. A cleared board is kept.
  bool NewGameDue() const;
  // Shows AS in the seven digit clips d0 to d6 of the score display AN.
  void ShowScore(double AS, const std::string& AN);

 private:
  void StateBMCalc();
  void StateBRemoveCalc();
  void StateBFRemoveCalc(int c3);
  void StateBHideNext();
  void StateBangAll();
  void StateShowName();
  void _BFR(int i);
  void MakeNewBoard();
  bool RestoreBoard();
  int AnyColour();
  int PresentColours() const;
  bool RowHoldsBall(int r) const;
  void ShowCell(int i, bool play);
  void PlaySound(Sound sound, double pan);

  GameStage& stage;
  MovieRandom& rnd;
};

}  // namespace zolm
