#pragma once

class TZolmMovie;

// The help window "_help": what the game is and how it is played.
void AddHelpDialog(TZolmMovie& movie);
