#pragma once

#include <QKeyCombination>
#include <QPointF>
#include <QRegion>
#include <QSize>
#include <functional>
#include <string>

#include "Shell.h"

class QPainter;

// A movie as the player plays it: a timeline that moves on one frame at a
// time, a stage it draws in its own units, variables that cross as text and
// frame labels whose actions can be run on request.
class TMovie {
 public:
  virtual ~TMovie() = default;

  virtual int FrameRate() const = 0;  // frames per second
  virtual QSize StageSize() const = 0;

  // Enters the next frame and runs its actions; the first call enters the
  // first frame.
  virtual void AdvanceFrame() = 0;
  // Draws the current frame in stage units.
  virtual void Paint(QPainter& painter) = 0;
  // What changed on the stage since the last call, in stage units; the player
  // repaints only that, and nothing when it is empty. A movie that does not
  // follow its changes has the whole stage repainted after each of its actions.
  virtual QRegion TakeChangedRegion() { return QRegion(QRect(QPoint(0, 0), StageSize())); }
  // True when the frames to come would change nothing until the movie gets
  // input, a variable or a label call: the player then stops its clock until
  // one of those comes, so a movie at rest costs nothing.
  virtual bool Idle() const { return false; }
  // True while the movie only waits for the player: the frames to come then
  // may run sooner than their time while they show nothing, and the player
  // groups them to wake less often. Any other frame runs at its own time.
  virtual bool WaitsForPlayer() const { return false; }
  // The pointer in stage units; it may lie outside the stage.
  virtual void MouseDown(QPointF at) = 0;
  virtual void MouseMove(QPointF at) = 0;
  virtual void MouseUp(QPointF at) = 0;
  // The second press of a double-click, which the window system reports in
  // place of a press; a movie that makes nothing of double-clicks takes it as
  // one.
  virtual void MouseDoubleClick(QPointF at) { MouseDown(at); }
  // A key pressed while the player has the focus: its Qt::Key code with the
  // modifiers held, and the text it types (UTF-8, empty for keys that type
  // nothing).
  virtual void KeyDown(QKeyCombination key, const std::string& text) = 0;

  virtual std::string GetVariable(const std::string& name) const = 0;
  virtual void SetVariable(const std::string& name, const std::string& value) = 0;
  // Runs the actions of the frame that carries the label on the timeline at
  // target, at once, without moving the play head. Unknown names do nothing.
  virtual void RunLabel(const std::string& target, const std::string& label) = 0;

 protected:
  // Requests of the movie to its player. Both are carried out once the
  // actions that make them have finished, so no code of the movie is cut
  // short by what the host does in answer.
  void FSCommand(const std::string& command, const std::string& args = {}) {
    if (PostFSCommand) PostFSCommand(command, args);
  }
  void CallLabel(const std::string& target, const std::string& label) {
    if (PostCallLabel) PostCallLabel(target, label);
  }
  // Opens a web page in the browser at once. When no browser can be opened
  // the player tells its host once the actions have finished, so the host's
  // message never comes in the middle of a frame.
  void GetURL(const std::string& url) {
    if (!platform::ShellOpen(url) && PostURLNotOpened) PostURLNotOpened(url);
  }

 private:
  friend class TShockwaveFlash;
  std::function<void(const std::string&, const std::string&)> PostFSCommand;
  std::function<void(const std::string&, const std::string&)> PostCallLabel;
  std::function<void(const std::string&)> PostURLNotOpened;
};
