/*
 * A scriptable test movie: advancing a frame runs the steps stored for the new frame number, and
 * running a label sends that label's commands. Both paths log an entry first and go through
 * Actions, which sets InActions while steps are dispatched. Mouse, key and variable sets are
 * logged as text. Paint records each clip area, and TakeChangedRegion reports quiet frames, a
 * one-shot region or the base behaviour.
 */
#include "ScriptedMovie.h"

#include <QPainter>
#include <utility>

namespace {
// Coordinates are rounded to whole pixels, so (295.6, 552.4) logs as "down 296,552".
std::string At(const char* what, QPointF at) {
  return std::string(what) + " " + std::to_string(qRound(at.x())) + "," + std::to_string(qRound(at.y()));
}
}  // namespace

void ScriptedMovie::Actions(const std::string& entry, const std::vector<Step>& steps) {
  // The flag stays true while GetURL, CallLabel and FSCommand run, so their handlers can tell that
  // they were called from inside the movie's actions.
  InActions = true;
  Log.push_back(entry);
  for (const Step& step : steps) {
    // The URL wins over everything else, so a step with both a URL and a command only opens the
    // page.
    if (!step.Url.empty())
      GetURL(step.Url);
    else if (step.Command.empty())
      CallLabel(step.Target, step.Label);
    else
      FSCommand(step.Command);
  }
  InActions = false;
}

void ScriptedMovie::AdvanceFrame() {
  // Frame starts at 0, so the first advance is frame 1, which matches the keys in Frames.
  ++Frame;
  const auto steps = Frames.find(Frame);
  // A frame with no steps is still logged.
  Actions("frame " + std::to_string(Frame), steps == Frames.end() ? std::vector<Step>{} : steps->second);
}

void ScriptedMovie::RunLabel(const std::string& target, const std::string& label) {
  std::vector<Step> steps;
  // operator[] inserts an empty list for an unknown label, which is still logged but sends
  // nothing.
  for (const std::string& command : LabelCommands[label]) steps.push_back({command, {}, {}});
  Actions("label " + target + " " + label, steps);
}

void ScriptedMovie::Paint(QPainter& painter) {
  PaintedAreas.push_back(painter.clipBoundingRect());
  painter.fillRect(QRectF(QPointF(), StageSize()), StageColor);
}

QRegion ScriptedMovie::TakeChangedRegion() {
  // Quiet frames report nothing even when Changes is set, and they leave Changes in place for a
  // later frame.
  if (QuietFrames.contains(Frame)) return {};
  if (!Changes) return TMovie::TakeChangedRegion();
  // The stored region is handed out once; after that Changes holds an empty region rather than
  // being unset.
  return std::exchange(*Changes, QRegion());
}

void ScriptedMovie::MouseDown(QPointF at) { Log.push_back(At("down", at)); }

void ScriptedMovie::MouseMove(QPointF at) { Log.push_back(At("move", at)); }

void ScriptedMovie::MouseUp(QPointF at) { Log.push_back(At("up", at)); }

void ScriptedMovie::KeyDown(QKeyCombination key, const std::string& text) {
  Log.push_back("key " + std::to_string(key.toCombined()) + " " + text);
}

std::string ScriptedMovie::GetVariable(const std::string& name) const {
  const auto value = Variables.find(name);
  // A missing name reads as an empty string and is not logged.
  return value == Variables.end() ? std::string() : value->second;
}

void ScriptedMovie::SetVariable(const std::string& name, const std::string& value) {
  // Every set is logged, even one that repeats the current value.
  Log.push_back("set " + name + "=" + value);
  Variables[name] = value;
}
