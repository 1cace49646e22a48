#pragma once

#include <functional>
#include <string>

namespace platform {

// The simple information box: the application's title as caption, one OK button.
void ShowMessage(const std::string& text);

// Test seam: receives every text instead of a box (nullptr restores the box).
void SetShowMessageHandler(std::function<void(const std::string&)> handler);

}  // namespace platform
