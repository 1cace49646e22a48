/*
 * Points each platform hook at this fixture before a test builds the main window, and unhooks them
 * all after the window is gone. Sounds, messages and questions are appended to vectors.
 * Confirmations return Answer. The tray factory hands out a FakeTrayIcon and remembers it in Tray.
 * The cursor stays at the origin. A test writes settings with Ini or its own text, calls Start,
 * drives keys with Press and then inspects the recordings. The destructor resets Window before
 * clearing the hooks, so the window is destroyed while the hooks still lead to this fixture.
 */
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <memory>
#include <string>
#include <vector>

#include "Clock.h"
#include "support/FakeTrayIcon.h"
#include "KeyState.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "Mouse.h"
#include "SettingsFolder.h"
#include "Sound.h"

// A main window on the test clock, with every sound, box and the tray caught.
class MainWindowTest : public SettingsFolder {
 protected:
  // One call to the sound hook: the leaf name of the file, or an empty name when the call passed
  // null, with the flags it gave.
  struct PlayedSound {
    std::string File;  // empty: stop
    unsigned Flags;
  };

  MainWindowTest() {
    // Every read of the clock is a millisecond later, so waits end at once.
    platform::SetTickCountSource([this] { return ++Tick; });
    // The handler reports success only when a file was named, so a stop request with a null file
    // returns false.
    platform::SetPlaySoundHandler([this](const char* file, unsigned flags) {
      Sounds.push_back({file ? Leaf(file) : std::string(), flags});
      return file != nullptr;
    });
    platform::SetShowMessageHandler([this](const std::string& text) { Messages.push_back(text); });
    platform::SetConfirmHandler([this](const std::string& text) {
      Questions.push_back(text);
      return Answer;
    });
    // Ownership of the icon passes to the caller, while Tray keeps a non-owning pointer to the
    // last icon made.
    platform::SetTrayIconFactory([this] {
      auto tray = std::make_unique<FakeTrayIcon>();
      Tray = tray.get();
      return tray;
    });
    platform::SetCursorPosSource([] { return TPoint{0, 0}; });
  }

  ~MainWindowTest() override {
    Window.reset();
    platform::SetTickCountSource(nullptr);
    platform::SetPlaySoundHandler(nullptr);
    platform::SetShowMessageHandler(nullptr);
    platform::SetConfirmHandler(nullptr);
    platform::SetTrayIconFactory(nullptr);
    platform::SetCursorPosSource(nullptr);
    platform::SetKeyStateSource(nullptr);
  }

  // A training game on a small square board in full manual speed unless told.
  static std::string Ini(int speed = 0, bool showNext = true, int type = 2, int size = 0) {
    // Ini(0, true, 2, 0) gives
    // "[Common]\nGameType=2\nSoundOn=1\nMusicOn=0\nDropDown=0\n[GameType2]\nTournament=0\nSize=0\nSpeed=0\nShowNext=1\n".
    const std::string section = "[GameType" + std::to_string(type) + "]\n";
    return "[Common]\nGameType=" + std::to_string(type) + "\nSoundOn=1\nMusicOn=0\nDropDown=0\n" + section +
           "Tournament=0\nSize=" + std::to_string(size) + "\nSpeed=" + std::to_string(speed) + "\nShowNext=" + (showNext ? "1" : "0") + "\n";
  }

  // The settings file is written before the window exists. FormCreate then runs, the window is
  // activated and pending events are processed, so the test starts from a settled window.
  void Start(const std::string& ini) {
    WriteIni(ini);
    Window = std::make_unique<TfmMain>();
    Window->FormCreate();
    Window->activateWindow();
    QCoreApplication::processEvents();
  }

  // sendEvent delivers both events synchronously, so the press and its release are handled before
  // Press returns.
  void Press(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
    QCoreApplication::sendEvent(Window.get(), &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers);
    QCoreApplication::sendEvent(Window.get(), &release);
  }

  std::vector<std::string> SoundFiles() const {
    std::vector<std::string> files;
    for (const PlayedSound& s : Sounds) files.push_back(s.File);
    return files;
  }

  // With no '/' in the path, find_last_of gives npos and npos + 1 wraps to 0, so the whole string
  // is kept; "sounds/move.wav" gives "move.wav".
  static std::string Leaf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

  // The clock source increments before returning, so its first read gives 1001.
  std::uint32_t Tick = 1000;
  std::vector<PlayedSound> Sounds;
  std::vector<std::string> Messages;
  std::vector<std::string> Questions;
  platform::TConfirmAnswer Answer = platform::TConfirmAnswer::Yes;
  FakeTrayIcon* Tray = nullptr;
  std::unique_ptr<TfmMain> Window;
};
