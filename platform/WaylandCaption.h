#pragma once

namespace platform {

// Chooses the programs' own title bar for the windows that Qt's Wayland
// platform decorates itself, unless the user has chosen one
// (QT_WAYLAND_DECORATION): Qt's own draws minimise and maximise on every
// window, whatever its flags ask. Called before the application object is made.
void UseOwnWaylandCaption();

}  // namespace platform
