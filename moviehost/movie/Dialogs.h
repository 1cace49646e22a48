#pragma once

class TZolmMovie;

// Adds the dialogs of the movie and their controls to its library: settings,
// help, game over, name entry and the top table.
void AddDialogs(TZolmMovie& movie);
