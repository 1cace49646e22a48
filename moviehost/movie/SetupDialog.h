#pragma once

class TZolmMovie;

// The settings dialog "_setup": the colour scheme's base colour on three
// sliders, shown at once; the level; auto save, animation, sound with its
// volume and the lower player quality. OK applies them, a new level starting
// a new game; Cancel puts the old colour scheme back and changes nothing.
void AddSetupDialog(TZolmMovie& movie);
