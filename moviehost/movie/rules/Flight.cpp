/*
 * Fires the current ball and flies it. StateBMCalc plays the launch and calls BCalcDelta, which
 * simulates the whole path in advance to find the landing cell, the number of wall bounces and the
 * target centre. BCurMove then replays that path one frame at a time, steers onto the target once
 * the last bounce is done, and settles the ball into its cell.
 */
#include <cmath>
#include <utility>

#include "Game.h"

namespace zolm {

namespace {
// The flight keeps the movie's own, shorter pi so that its paths land on the
// same cells.
constexpr double cFlightPi = 3.141592;

double SquaredDistance(double x1, double y1, double x2, double y2) {
  return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}
}  // namespace

void Game::StateBMCalc() {
  stage.FSCommand(107);
  stage.GotoAndPlay(BallClip(root.vBCur), "Splash" + std::to_string(root.vBCurCol));
  BCalcDelta(root.vAngle);
  PlaySound(Sound::Start, 0);
  root.vCC = cmBM;
}

void Game::BCalcDelta(double AAng) {
  // The angle is measured from straight up, so its tangent is the ratio dx / -dy.
  const double t = std::tan(AAng * cFlightPi / 180);
  const double d = root.vDelta;
  if (AAng > 0) {
    // Above 45 degrees, x takes the full step vDelta and y the smaller share, so neither component
    // ever exceeds vDelta; for example, 60 degrees with vDelta 10 gives dx 10 and dy about -5.77.
    if (AAng >= 45) {
      root.vDX = d;
      root.vDY = -d / t;
    } else {
      root.vDY = -d;
      root.vDX = d * t;
    }
  } else {
    if (AAng <= -45) {
      root.vDX = -d;
      root.vDY = d / t;
    } else {
      root.vDY = -d;
      root.vDX = d * t;
    }
  }

  root.vX = cXCur;
  root.vY = cYCur;
  // A dry run on local copies: only vTC, vBBI, vTX, vTY and vTLDist are kept, while vX, vY, vDX
  // and vDY stay at their launch values for BCurMove.
  double x = root.vX, y = root.vY, dx = root.vDX;
  const double dy = root.vDY;
  root.vTC = 0;
  RowColumn last{0, 0};
  const Cells& bb = root.BB;
  auto holds = [&bb](int r, int c) { return bb[CellIndex(r, c)].COL > 0; };
  auto touches = [&](int r, int c) {
    const Cell& n = bb[CellIndex(r, c)];
    return n.COL > 0 && SquaredDistance(x, y, n.X, n.Y) < cDMM;
  };
  for (;;) {
    x += dx;
    y += dy;
    if (x >= cRightWall || x <= cLeftWall) {
      ++root.vTC;
      dx = -dx;
    }
    const RowColumn at = PointToCell(x, y);
    // Points below row 16 lie in the launch area and cannot stop the ball.
    if (at.r > cLastRow) continue;
    RowColumn target = at;
    // Reaching the height of row 1's centres stops the ball in the cell under it.
    bool stop = y <= cBR;
    if (!stop && holds(at.r, at.c)) {
      stop = true;
      // Entering an occupied cell backs off to the cell of the previous step.
      target = last;
    }
    if (!stop) {
      // The second upper neighbour lies to the right on even rows and to the left on odd rows,
      // matching the half-ball shift.
      const int side = IsEvenRow(at.r) ? at.c + 1 : at.c - 1;
      stop = touches(at.r - 1, at.c) || touches(at.r - 1, side) ||
             (holds(at.r, at.c - 1) && x - bb[CellIndex(at.r, at.c - 1)].X < cDM) ||
             (holds(at.r, at.c + 1) && bb[CellIndex(at.r, at.c + 1)].X - x < cDM);
    }
    if (stop) {
      root.vBBI = CellIndex(target.r, target.c);
      root.vTX = bb[root.vBBI].X;
      root.vTY = bb[root.vBBI].Y;
      // With no bounce, the squared start distance seeds BCurMove's check that the ball is still
      // closing in.
      if (root.vTC == 0) root.vTLDist = SquaredDistance(root.vX, root.vY, root.vTX, root.vTY);
      return;
    }
    last = at;
  }
}

void Game::BCurMove() {
  root.vX += root.vDX;
  root.vY += root.vDY;
  if (root.vTC == 0) {
    const double d = SquaredDistance(root.vX, root.vY, root.vTX, root.vTY);
    // Within one ball diameter of the target, or once the distance starts growing, each frame
    // steers a quarter of the remaining gap, snapping to the target when that quarter falls below
    // vDelta2.
    if (d < cDD || d > root.vTLDist) {
      root.vDX = (root.vTX - root.vX) / 4;
      if (std::fabs(root.vDX) < root.vDelta2) root.vDX = root.vTX - root.vX;
      root.vDY = (root.vTY - root.vY) / 4;
      if (std::fabs(root.vDY) < root.vDelta2) root.vDY = root.vTY - root.vY;
    }
    root.vTLDist = d;
  }
  const bool right = root.vX >= cRightWall;
  if (right || root.vX <= cLeftWall) {
    PlaySound(Sound::Start, right ? 100 : -100);
    // Each bounce counts vTC down, and homing starts only after the last bounce that the dry run
    // counted.
    --root.vTC;
    root.vDX = -root.vDX;
    if (root.vTC == 0) root.vTLDist = SquaredDistance(root.vX, root.vY, root.vTX, root.vTY);
  }

  const std::string flying = BallClip(root.vBCur);
  // Arrival means within 1 unit on both axes; the clip is then placed exactly on the cell centre.
  if (std::fabs(root.vX - root.vTX) < 1 && std::fabs(root.vY - root.vTY) < 1) {
    // The flying clip becomes the cell's; the cell's empty clip is loaded
    // into the launcher for the next shot.
    Cell& cell = root.BB[root.vBBI];
    stage.MoveClip(flying, cell.X, cell.Y);
    stage.GotoAndPlay(flying, "Splash" + std::to_string(root.vBCurCol));
    cell.COL = root.vBCurCol;
    std::swap(cell.N, root.vBCur);
    root.vCC = cmBRemoveCalc;
    stage.FSCommand(108);
    return;
  }
  stage.MoveClip(flying, root.vX, root.vY);
}

}  // namespace zolm
