#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>

#include "HostWindow.h"
#include "ShockwaveFlash.h"

// The INI file's name: the program file's name with ".ini" in place of its
// extension, if it has one.
std::string IniFileNameFor(const std::string& programPath);

// Zolm's one window: borderless with rounded corners, filled by the player
// that plays the game movie, and answering the movie's commands.
class TfmMain : public QWidget, public THostWindow {
  Q_OBJECT

 public:
  // A null clock ticks the movie from a timer.
  explicit TfmMain(std::unique_ptr<TMovie> movie, std::unique_ptr<TFrameClock> clock = nullptr);

  TShockwaveFlash* const sf;

  const std::string& IniFile() const { return ShellIniFile; }
  bool MouseFeedRunning() const { return FFeedTimer.isActive(); }
  // One tick of the mouse feed: the cursor, relative to the window, as a
  // mouse move over the player.
  void MouseFeedTimerProc();
  // A later start of the program asks for this window.
  void Restore();

  // Set when the session ends (a signal): a close then cannot be refused,
  // and a save that fails is told on the standard error output.
  bool SessionEnding = false;
  // The session ended with the game unsaved.
  bool SaveFailedAtEnd() const { return FSaveFailedAtEnd; }

  int Acceleration() const override { return FAcceleration; }
  TWindowSize WindowSize() const override { return {width(), height()}; }
  TWindowSize ScreenSize() const override;
  void LoadState() override;
  bool SaveState() override;
  void CallLabel(const std::string& target, const std::string& label) override;
  void SetWindowSize(int width, int height) override;
  void Minimize() override;
  void Close() override;
  void FormMouseDown() override;
  void FormMouseMove() override;
  void FormMouseUp() override;
  void StartMouseFeed() override;
  void StopMouseFeed() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormShow();
  void FormClose();
  // Every close that the movie did not ask for saves what its close button
  // would; false when the save failed and the window stays.
  bool SaveBeforeClose();
  // Writes the saved variables and the window size; false when the save file
  // could not be written.
  bool StoreState();
  QRect ScreenGeometry() const;

  std::string ShellIniFile;
  int FAcceleration = 0;
  QTimer FFeedTimer;
  bool FDragging = false;
  int FDragX = 0;
  int FDragY = 0;
  bool ShellClosing = false;
  bool Restoring = false;
  // The movie has its saved state: from then on a close saves this run's game.
  bool StateLoaded = false;
  // The movie's close: it has saved already.
  bool MovieClosing = false;
  bool FSaveFailedAtEnd = false;
};
