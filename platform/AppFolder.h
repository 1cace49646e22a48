#pragma once

#include <string>

namespace platform {

// The folder that holds a program's settings and data files: the folder of the
// executable, or the user's data folder when that one is not writable (a
// system-wide install). Ends with '/'.
std::string DataFolder();

// The folder of the running executable, ending with '/'.
std::string ProgramFolder();

// Test seam: every later DataFolder() answers this folder ("" restores the rule).
void SetDataFolderForTests(const std::string& folder);

}  // namespace platform
