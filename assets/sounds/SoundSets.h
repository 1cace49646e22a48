#pragma once

#include <string>
#include <vector>

#include "Synth.h"

// The games' own sounds and music, each with the file name it is played by.
namespace sounds {

struct Sound {
  std::string FileName;
  synth::Wave Wave;
};

std::vector<Sound> DroplaSounds();
std::vector<Sound> ZolmSounds();
std::vector<Sound> DroplaMusic();

}  // namespace sounds
