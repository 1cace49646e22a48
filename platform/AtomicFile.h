#pragma once

#include <string>
#include <string_view>

namespace platform {

// Replaces the file at path with bytes: written to a temporary file beside it
// and renamed over it, so a failed write (a full disk, a crash) leaves the old
// file whole. False when any step fails.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace platform
