/*
 * Turns the mouse clip's events into aiming and firing. Moving the mouse turns the launcher, and a
 * press inside the field arms a shot only while the game is idle.
 */
#include <algorithm>
#include <cmath>

#include "Game.h"

namespace zolm {

namespace {
constexpr double cPi = 3.141592653589793;
constexpr double cMaxAngle = 78;

bool InField(double x, double y) { return x >= 24 && x <= 584 && y >= 24 && y <= 504; }
}  // namespace

void Game::MouseMove(double x, double y) {
  // Adding 90 measures the angle from straight up: a point directly above the launcher gives 0,
  // and one level to its right gives 90, which is then clamped to 78.
  const double angle = 90 + std::atan2(y - cYCur, x - cXCur) * 180 / cPi;
  if (std::isnan(angle)) return;
  root.vAngle = std::clamp(angle, -cMaxAngle, cMaxAngle);
  stage.SetRotation("_a", root.vAngle);
  stage.FSCommand(105);
}

void Game::MouseDown(double x, double y) {
  if (!InField(x, y)) {
    stage.FSCommand(104);
    return;
  }
  if (root.vCC == cmNothing && !root.vDialog && !root.vGameEnded) root.vCC = cmBMCalc;
}

void Game::MouseUp() { stage.FSCommand(106); }

}  // namespace zolm
