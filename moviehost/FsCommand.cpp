/*
 * Turns the movie's FSCommand text into a code and carries out the matching request on the host
 * window. Loading restores the saved variables before the start label runs, and save-and-exit
 * closes only once saving has succeeded.
 */
#include "FsCommand.h"

#include <charconv>

#include "LogError.h"
#include "SaveFile.h"

namespace {
// Grow and Shrink give no size when the window cannot change, and then the window is left as it
// is.
void SetSize(THostWindow& window, std::optional<TWindowSize> size) {
  if (size) window.SetWindowSize(size->Width, size->Height);
}
}  // namespace

void DispatchFsCommand(THostWindow& window, const std::string& command) {
  int code = 0;
  const char* end = command.data() + command.size();
  // The whole text must be the number: "10x" leaves last short of end and is rejected, and so is a
  // leading "+" or a space.
  const auto [last, error] = std::from_chars(command.data(), end, code);
  if (command.empty() || error != std::errc{} || last != end) {
    LogError("TfmMain::sfFSCommand", "'" + command + "' is not a valid integer value");
    return;
  }
  switch (code) {
    case fcLoadAndStart:
      window.LoadState();
      // This runs even when LoadState found no valid save, so the movie starts with its own
      // defaults.
      window.CallLabel(StartLabelTarget(), StartLabel);
      break;
    case fcSaveAndExit:
      // On failure the window stays open, since the player has already been told.
      if (window.SaveState()) window.Close();
      break;
    case fcMinimize:
      window.Minimize();
      break;
    case fcGrow:
      SetSize(window, GrowSize(window.WindowSize().Width, window.ScreenSize()));
      break;
    case fcShrink:
      SetSize(window, ShrinkSize(window.WindowSize().Width));
      break;
    case fcDragDown:
      window.FormMouseDown();
      break;
    case fcDragMove:
      window.FormMouseMove();
      break;
    case fcDragUp:
      window.FormMouseUp();
      break;
    case fcFeedStart:
      if (window.Acceleration() > 0) window.StartMouseFeed();
      break;
    case fcFeedStop:
      window.StopMouseFeed();
      break;
    default:
      break;
  }
}
