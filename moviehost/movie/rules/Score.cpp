/*
 * Shows a score on digit clips "d0" (units) to "d6" under AN, at frame digit + 1, hiding leading
 * zeros.
 */
#include <cmath>

#include "Game.h"

namespace zolm {

void Game::ShowScore(double AS, const std::string& AN) {
  double power = 1;
  for (int k = 0; k < 7; ++k, power *= 10) {
    const std::string digit = AN + ".d" + std::to_string(k);
    stage.SetVisible(digit, k == 0 || AS >= power);
    stage.GotoAndStop(digit, static_cast<int>(std::fmod(std::trunc(AS / power), 10)) + 1);
  }
}

}  // namespace zolm
