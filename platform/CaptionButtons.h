#pragma once

#include <Qt>

namespace platform {

// The buttons that a title bar drawn by the program shows for a window: those
// its flags name when they customise the caption, else Qt's defaults for its
// type (a close box for dialogs and tool windows, all three for others),
// together with any its flags add.
Qt::WindowFlags CaptionButtonsOf(Qt::WindowFlags flags);

}  // namespace platform
