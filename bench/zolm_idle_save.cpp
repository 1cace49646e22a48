// Writes a save file of a fresh game into the given folder, with the idle
// sparkle on or off, so that Zolm can be measured while it waits for a shot.

#include <cstdio>
#include <string>

#include "SaveFile.h"

int main(int argc, char** argv) {
  const std::string sparkle = argc == 3 ? argv[2] : "";
  if (sparkle != "true" && sparkle != "false") {
    std::fprintf(stderr, "usage: zolm_idle_save FOLDER true|false\n");
    return 2;
  }
  SavedValues values;
  // Everything else empty: the empty board makes a new one, the empty numbers keep their defaults.
  for (int k = 0; k < SavedVariableCount; ++k) values[k] = SavedVariableName(k) == "vBAnim" ? sparkle : "";
  return WriteSaveFile(std::string(argv[1]) + "/Zolm.sav", EncodeSaveFile(values)) ? 0 : 1;
}
