// Writes a save file of a fresh game with the idle sparkle off into the given
// folder, so that Zolm can be measured while it waits for a shot.

#include <cstdio>

#include "SaveFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zolm_idle_save FOLDER\n");
    return 2;
  }
  SavedValues values;
  // Everything else empty: the empty board makes a new one, the empty numbers keep their defaults.
  for (int k = 0; k < SavedVariableCount; ++k) values[k] = SavedVariableName(k) == "vBAnim" ? "false" : "";
  return WriteSaveFile(std::string(argv[1]) + "/Zolm.sav", EncodeSaveFile(values)) ? 0 : 1;
}
