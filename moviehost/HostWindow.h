#pragma once

#include <string>

#include "WindowSizes.h"

// What the movie's commands may ask of the window that hosts it.
class THostWindow {
 public:
  virtual ~THostWindow() = default;

  // Above 0: the movie may start the mouse feed.
  virtual int Acceleration() const = 0;
  virtual TWindowSize WindowSize() const = 0;
  virtual TWindowSize ScreenSize() const = 0;

  // Sets the saved variables into the movie; nothing when there is no valid save.
  virtual void LoadState() = 0;
  // False when the state could not be saved (the user has been told).
  virtual bool SaveState() = 0;
  virtual void CallLabel(const std::string& target, const std::string& label) = 0;

  // Sizes, centres and shapes the window.
  virtual void SetWindowSize(int width, int height) = 0;
  virtual void Minimize() = 0;
  // Closes the window once the current command has finished; the state has
  // been saved.
  virtual void Close() = 0;

  // The window drag: begin, follow the cursor while the left button is held, end.
  virtual void FormMouseDown() = 0;
  virtual void FormMouseMove() = 0;
  virtual void FormMouseUp() = 0;

  // The stream of mouse moves into the movie; a second start replaces the first.
  virtual void StartMouseFeed() = 0;
  virtual void StopMouseFeed() = 0;
};
