#pragma once

namespace platform {

// Lets the key state read the display's keyboard where the display allows it
// (X11), and there asks the server to send no release for the repeats of a
// held key; elsewhere the key state keeps following the key events.
void InstallDisplayKeyboard();

}  // namespace platform
