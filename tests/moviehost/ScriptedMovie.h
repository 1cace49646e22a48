#pragma once

#include <QColor>
#include <QPointF>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Movie.h"

// A test movie: on given frames it sends given FSCommands or asks for label
// calls, a label can send commands too, and it records everything the player
// and the host do to it, in order.
class ScriptedMovie : public TMovie {
 public:
  // A step with an empty command asks for the label call instead, or opens
  // the web page when it has one.
  struct Step {
    std::string Command = {};
    std::string Target = {};
    std::string Label = {};
    std::string Url = {};
  };

  std::map<int, std::vector<Step>> Frames;                   // by frame number, from 1
  std::map<std::string, std::vector<std::string>> LabelCommands;  // sent while the label runs
  std::map<std::string, std::string> Variables;
  QColor StageColor = Qt::red;
  // What the next frame reports as changed (then nothing); unset: the whole
  // stage after every action, as for a movie that does not follow its changes.
  std::optional<QRegion> Changes;
  std::set<int> QuietFrames;  // frames that change nothing on screen
  std::vector<QRectF> PaintedAreas;  // the stage area of each paint
  bool IdleNow = false;
  bool WaitingNow = false;  // waits for the player

  int Frame = 0;
  bool InActions = false;
  // "frame 1", "label <target> <label>", "set <name>=<value>", "down x,y", "move x,y", "up x,y",
  // "key <code> <text>".
  std::vector<std::string> Log;

  int FrameRate() const override { return 100; }
  QSize StageSize() const override { return {800, 600}; }
  void AdvanceFrame() override;
  void Paint(QPainter& painter) override;
  QRegion TakeChangedRegion() override;
  bool Idle() const override { return IdleNow; }
  bool WaitsForPlayer() const override { return WaitingNow; }
  void MouseDown(QPointF at) override;
  void MouseMove(QPointF at) override;
  void MouseUp(QPointF at) override;
  void KeyDown(QKeyCombination key, const std::string& text) override;
  std::string GetVariable(const std::string& name) const override;
  void SetVariable(const std::string& name, const std::string& value) override;
  void RunLabel(const std::string& target, const std::string& label) override;

 private:
  void Actions(const std::string& entry, const std::vector<Step>& steps);
};
