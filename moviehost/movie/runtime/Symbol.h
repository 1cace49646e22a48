#pragma once

#include <QPointF>
#include <QRectF>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QPainter;
class TClip;

// A symbol of the movie's library: a timeline of frames with labels and
// actions, the artwork it draws in its own units, and the clips its timeline
// holds on some of its frames.
struct TSymbol {
  enum class TKind {
    Clip,
    Button,     // takes part in the pointer's over, out, press and release
    TextField,  // one line of text that takes typing while it has the focus
  };

  // A clip that stands on the timeline from frame First to Last (1-based,
  // inclusive): it is made when the play head enters that span and removed
  // when it leaves it. Init sets up each instance as it is made.
  struct TPlacement {
    std::string Symbol;
    std::string Name;
    int Depth = 0;
    QPointF At;
    int First = 1;
    int Last = 1;
    std::function<void(TClip&)> Init = {};
  };

  TKind Kind = TKind::Clip;
  int FrameCount = 1;
  std::map<std::string, int> Labels;                        // label → frame, 1-based
  std::map<int, std::function<void(TClip&)>> Actions;       // frame → its actions
  std::function<void(QPainter&, const TClip&)> Paint = {};  // in the clip's own units
  // For large artwork that depends on nothing but the clip's own frame, part
  // colours, text and value: the clip keeps it as a picture at the scale it
  // is shown, so that a repaint of a small part of it costs a small copy.
  bool KeepAsPicture = false;
  // The part of the artwork, in the clip's own units, whose pixels differ
  // between the pictures of two frames: empty where an animation holds one
  // picture for more than one frame, small where only a detail moves. Without
  // it a new frame repaints the whole artwork.
  std::function<QRectF(int from, int to)> ChangedPart = {};
  // The artwork's extent in the clip's own units: what a change of the clip
  // repaints and where a button or text field is hit.
  QRectF Bounds;
  // For a text field: the caret that a press at a point in the clip's own
  // units gives.
  std::function<int(const TClip&, QPointF)> CaretAt = {};
  std::vector<TPlacement> Placements;
};
