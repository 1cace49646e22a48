// Prints the saved variables of a Zolm save file, one "name=value" a line,
// for the tests that close the real program and start it again.

#include <iostream>

#include "SaveFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zolm_save_print FILE\n";
    return 2;
  }
  const auto file = ReadSaveFile(argv[1]);
  const auto values = file ? DecodeSaveFile(*file) : std::nullopt;
  if (!values) {
    std::cerr << "no valid save file: " << argv[1] << '\n';
    return 1;
  }
  for (int k = 0; k < SavedVariableCount; ++k) std::cout << SavedVariableName(k) << '=' << (*values)[k] << '\n';
  return 0;
}
