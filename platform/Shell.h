#pragma once

#include <functional>
#include <string>

namespace platform {

// Opens a web address in the user's browser ("open" verb of the shell). True
// when the request was accepted. Never goes through a command line.
bool ShellOpen(const std::string& url);

// Test seam: receives every address instead of the browser (nullptr restores it).
void SetShellOpenHandler(std::function<bool(const std::string&)> handler);

}  // namespace platform
