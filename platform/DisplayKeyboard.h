#pragma once

namespace platform {

// Lets the key state read the display's keyboard where the display allows it
// (X11); elsewhere the key state keeps following the key events.
void InstallDisplayKeyboard();

}  // namespace platform
