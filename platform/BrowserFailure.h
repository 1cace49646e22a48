#pragma once

#include <string>

namespace platform {

// Tells the player that no browser could be opened, with the address as text
// to copy into one.
void ShowBrowserFailure(const std::string& url);

// Opens the address in the browser; when none can be opened the player is
// told so at once.
void OpenWebPage(const std::string& url);

}  // namespace platform
