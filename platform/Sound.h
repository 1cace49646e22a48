#pragma once

#include <functional>

// Dropla's wave sounds: one voice, as the Windows call behaves.
namespace platform {

inline constexpr unsigned SND_ASYNC = 0x0001, SND_NODEFAULT = 0x0002, SND_NOSTOP = 0x0010, SND_FILENAME = 0x00020000;

// Plays a wave file, cutting off the sound that plays, unless SND_NOSTOP is given and a sound still plays (then
// nothing happens). A null file name stops what plays. False when nothing was started. Never throws; no device or a
// missing file plays nothing. Always asynchronous, always from a file name.
bool PlaySound(const char* fileName, unsigned flags);

// Test seam: receives every call instead of the mixer (nullptr restores it).
void SetPlaySoundHandler(std::function<bool(const char* fileName, unsigned flags)> handler);

}  // namespace platform
