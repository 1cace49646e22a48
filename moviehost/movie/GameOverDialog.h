#pragma once

class TZolmMovie;

// The game-over dialog "_go": the score, the bonus and their total, and OK,
// which starts a new game.
void AddGameOverDialog(TZolmMovie& movie);
// Fills the open dialog's score displays.
void ShowGameOverScores(TZolmMovie& movie);
