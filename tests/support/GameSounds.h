#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Sound.h"
#include "SoundEffect.h"

// A sound of each game played through the mixer as the game plays it: Zolm's
// shot through its sound objects, Dropla's key through PlaySound. From the
// files the build makes.
struct GameSound {
  const char* Name;
  std::string File;
  void (*Play)(const std::string& file);
};

// Names the sound in a failed test's parameters.
inline void PrintTo(const GameSound& sound, std::ostream* out) { *out << sound.Name; }

inline std::vector<GameSound> GameSounds(const std::string& buildDir) {
  return {
      {"ZolmShot", buildDir + "/moviehost/sounds/start.wav",
       [](const std::string& file) { platform::TSoundEffect(file).Start(); }},
      {"DroplaMove", buildDir + "/app/WAV/move.wav",
       [](const std::string& file) {
         platform::PlaySound(file.c_str(), platform::SND_FILENAME | platform::SND_NODEFAULT | platform::SND_ASYNC);
       }},
  };
}
