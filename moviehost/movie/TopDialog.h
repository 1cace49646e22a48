#pragma once

class TZolmMovie;

// The top table "_top": the ten best results of the current level. Play
// closes it, starting a new game after a name entry; BEST publishes the
// level's best result in the browser.
void AddTopDialog(TZolmMovie& movie);
// Opens the table above the name dialog's depth, after a name entry.
void OpenTopAfterName(TZolmMovie& movie);
