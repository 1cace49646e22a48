// Writes one set of the games' sounds into a folder:
//   generate_sounds dropla|zolm|music <folder>
#include <cstdio>
#include <filesystem>
#include <string>

#include "SoundSets.h"

int main(int argc, char** argv) {
  // It takes exactly a set name and a folder; anything else prints the usage and exits with 2.
  if (argc != 3) {
    std::fprintf(stderr, "usage: generate_sounds dropla|zolm|music <folder>\n");
    return 2;
  }
  const std::string set = argv[1];
  const std::filesystem::path folder = argv[2];
  std::vector<sounds::Sound> list;
  if (set == "dropla") list = sounds::DroplaSounds();
  else if (set == "zolm") list = sounds::ZolmSounds();
  else if (set == "music") list = sounds::DroplaMusic();
  else {
    std::fprintf(stderr, "generate_sounds: unknown set %s\n", set.c_str());
    return 2;
  }
  std::error_code error;
  // This overload does not throw, so an existing folder is fine; a real failure shows up as a
  // write error.
  std::filesystem::create_directories(folder, error);
  for (const auto& sound : list) {
    const std::string path = (folder / sound.FileName).string();
    // It stops at the first file it cannot write and exits with 1; files written before it stay.
    if (!synth::WriteWav(path, sound.Wave)) {
      std::fprintf(stderr, "generate_sounds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
