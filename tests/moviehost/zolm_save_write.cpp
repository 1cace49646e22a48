// Writes a Zolm save file from "name=value" arguments, one a saved variable;
// the variables not given are empty, so the movie keeps its own defaults for
// them. For the tests that start the real program on a prepared game.

#include <iostream>
#include <string>

#include "SaveFile.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: zolm_save_write FILE [NAME=VALUE]...\n";
    return 2;
  }
  SavedValues values;
  for (int i = 2; i < argc; ++i) {
    const std::string given = argv[i];
    const std::string name = given.substr(0, given.find('='));
    int k = 0;
    while (k < SavedVariableCount && SavedVariableName(k) != name) ++k;
    if (k == SavedVariableCount || name.size() == given.size()) {
      std::cerr << "zolm_save_write: " << given << " gives no saved variable\n";
      return 2;
    }
    values[k] = given.substr(name.size() + 1);
  }
  return WriteSaveFile(argv[1], EncodeSaveFile(values)) ? 0 : 1;
}
