#pragma once

#include <functional>
#include <string>

namespace platform {

// The simple information box: the application's title as caption, one OK button.
void ShowMessage(const std::string& text);

// Test seam: receives every text instead of a box (nullptr restores the box).
void SetShowMessageHandler(std::function<void(const std::string&)> handler);

// The information box whose text the player can select and copy, for what is
// to be typed elsewhere, such as an address. Goes through the same seam.
void ShowSelectableMessage(const std::string& text);

// How a confirmation box was answered. Closed: neither button (Esc or the
// window's close box).
enum class TConfirmAnswer { Yes, No, Closed };

// The confirmation box: the application's title as caption, a question mark,
// the buttons Yes and No.
TConfirmAnswer ConfirmYesNo(const std::string& text);

// Test seam: answers every confirmation instead of a box (nullptr restores the box).
void SetConfirmHandler(std::function<TConfirmAnswer(const std::string&)> handler);

}  // namespace platform
