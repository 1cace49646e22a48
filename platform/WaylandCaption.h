#pragma once

namespace platform {

// The sizes of that title bar, those of Qt's own, so that a caption that fits
// there fits here: a bar of 30 pixels, a frame of 3, buttons of 18 pixels,
// 5 apart and 8 from the right edge, a caption 14 pixels high.
inline constexpr int CaptionFrame = 3;
inline constexpr int CaptionBar = 30;
inline constexpr int CaptionButtonSize = 18;
inline constexpr int CaptionButtonGap = 5;
inline constexpr int CaptionButtonsRight = 8;
inline constexpr int CaptionPixels = 14;

// What a bar with that many buttons keeps from its caption on either side:
// the buttons from the right edge, and a gap before the caption.
constexpr int CaptionButtonsReserve(int buttons) {
  return buttons ? CaptionButtonsRight + buttons * CaptionButtonSize + buttons * CaptionButtonGap
                 : CaptionButtonsRight;
}

// Chooses the programs' own title bar for the windows that Qt's Wayland
// platform decorates itself, unless the user has chosen one
// (QT_WAYLAND_DECORATION): Qt's own draws minimise and maximise on every
// window, whatever its flags ask. Called before the application object is made.
void UseOwnWaylandCaption();

}  // namespace platform
