#pragma once

#include <functional>
#include <string>

namespace platform {

// The simple information box: the application's title as caption, one OK button.
void ShowMessage(const std::string& text);

// Test seam: receives every text instead of a box (nullptr restores the box).
void SetShowMessageHandler(std::function<void(const std::string&)> handler);

// How a confirmation box was answered. Closed: neither button (Esc or the
// window's close box).
enum class TConfirmAnswer { Yes, No, Closed };

// The confirmation box: the application's title as caption, a question mark,
// the buttons Yes and No.
TConfirmAnswer ConfirmYesNo(const std::string& text);

// Test seam: answers every confirmation instead of a box (nullptr restores the box).
void SetConfirmHandler(std::function<TConfirmAnswer(const std::string&)> handler);

}  // namespace platform
