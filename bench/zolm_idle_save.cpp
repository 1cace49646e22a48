// Writes a save file of a fresh game into the given folder, with the idle
// sparkle on or off, so that Zolm can be measured while it waits for a shot;
// NAME=VALUE arguments give saved variables values of their own (a board in
// vZolm, a score in vSC).

#include <cstdio>
#include <string>

#include "SaveFile.h"

int main(int argc, char** argv) {
  const std::string sparkle = argc >= 3 ? argv[2] : "";
  if (sparkle != "true" && sparkle != "false") {
    std::fprintf(stderr, "usage: zolm_idle_save FOLDER true|false [NAME=VALUE]...\n");
    return 2;
  }
  SavedValues values;
  // Everything else empty: the empty board makes a new one, the empty numbers keep their defaults.
  for (int k = 0; k < SavedVariableCount; ++k) values[k] = SavedVariableName(k) == "vBAnim" ? sparkle : "";
  for (int i = 3; i < argc; ++i) {
    const std::string given = argv[i];
    const std::size_t equals = given.find('=');
    int k = 0;
    while (k < SavedVariableCount && (equals == std::string::npos || SavedVariableName(k) != given.substr(0, equals)))
      ++k;
    if (k == SavedVariableCount) {
      std::fprintf(stderr, "zolm_idle_save: %s is no saved variable\n", given.c_str());
      return 2;
    }
    values[k] = given.substr(equals + 1);
  }
  return WriteSaveFile(std::string(argv[1]) + "/Zolm.sav", EncodeSaveFile(values)) ? 0 : 1;
}
