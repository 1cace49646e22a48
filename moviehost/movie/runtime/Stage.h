#pragma once

#include <QKeyCombination>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Clip.h"
#include "Symbol.h"

class QPainter;

// The stage of the movie: the library of symbols, the root timeline "_root"
// and the clips below it, the pointer and the keyboard, and what changed on
// screen since the player last asked.
//
// One frame, in this order:
//   1. Every play head moves on, root first, then the clips below each clip by
//      rising depth (a clip at its last frame that plays goes back to its
//      first; a clip of one frame stays). Clips that the timeline brings in or
//      takes out come and go here.
//   2. The actions of the frames entered in step 1 run in the same order, the
//      root's before its clips'. A clip that a goto has moved meanwhile has
//      run its target's actions already and runs nothing more this frame.
//   3. Clips removed during the frame are destroyed.
// A clip that comes into being (attached, or placed by its parent's timeline)
// enters its first frame and runs its actions at once; its play head moves on
// from the next frame.
class TStage {
 public:
  explicit TStage(QSize size);
  ~TStage();

  QSize Size() const { return FSize; }

  void AddSymbol(const std::string& name, TSymbol symbol);
  const TSymbol* FindSymbol(const std::string& name) const;

  // Makes the root timeline from a symbol of the library; it enters its first
  // frame at the first AdvanceFrame.
  void SetRoot(const std::string& symbol);
  TClip& Root() { return *FRoot; }
  // "_root" or a dotted path from it ("_root.F.bb1"), or a path below the root
  // without it ("F.bb1").
  TClipRef Find(const std::string& path) const;
  // Colours the named part of a clip by its dotted path: "F.bb1._b" colours the
  // part "_b" of the clip "F.bb1". False when the clip is missing.
  bool SetPartColor(const std::string& path, QRgb rgb);

  void AdvanceFrame();
  void Paint(QPainter& painter) const;
  // Whether a clip below the root plays through frames of its own.
  bool AnyClipPlaying() const;

  // The pointer in stage units. The second press of a double-click whose
  // first press went to a button belongs to the buttons alone: the stage-wide
  // handlers never see it, so a double-click on a dialog's button that closes
  // the dialog does not reach what lay behind it.
  enum class TPress { Single, SecondOfDoubleClick };
  void MouseDown(QPointF at, TPress press = TPress::Single);
  void MouseMove(QPointF at);
  void MouseUp(QPointF at);
  QPointF Mouse() const { return FMouse; }
  // A key pressed with its modifiers, and the text it types, for the text
  // field that has the focus: edited as EditText edits. A press in a text
  // field gives it the focus and puts its caret where its symbol's CaretAt
  // says.
  void KeyDown(QKeyCombination key, const std::string& text);
  void SetFocus(const TClipRef& field);
  TClipRef Focus() const { return FFocus.lock(); }

  // The clip follows the pointer, keeping its offset to it, with its position
  // held inside bound (in its parent's units), until StopDrag.
  void StartDrag(const TClipRef& clip, QRectF bound);
  void StopDrag();
  TClipRef Dragged() const { return FDrag.lock(); }

  // Runs actions from outside the frame (a label call of the host, say): clips
  // removed meanwhile are destroyed when the outermost actions end.
  template <typename F>
  void RunActions(F&& actions) {
    ++ActionDepth;
    struct TEnd {
      TStage* Stage;
      ~TEnd() { Stage->EndActions(); }
    } end{this};
    actions();
  }

  // The region that changed since the last call, in stage units; empty when
  // nothing did.
  QRegion TakeChangedRegion();
  void MarkChanged(const QRectF& stageRect);

 private:
  friend class TClip;

  TClipRef Make(const std::string& symbol, std::string name, int depth, TClip* parent);
  void Bury(TClipRef clip);
  void EndActions();
  TClipRef ButtonAt(QPointF at) const;
  TClipRef FieldAt(QPointF at) const;
  void UpdateOver(QPointF at);
  void DeliverStageWide(QPointF at, std::function<void(QPointF)> TClip::* handler);

  QSize FSize;
  std::map<std::string, TSymbol> Library;
  TClipRef FRoot;
  QPointF FMouse;
  std::weak_ptr<TClip> FOverButton, FPressedButton, FFocus, FDrag;
  bool LastPressOnButton = false;
  QPointF DragOffset;
  QRectF DragBound;
  int ActionDepth = 0;
  std::vector<TClipRef> Graveyard;
  std::vector<TClip*> FrameClips;  // kept, so that a frame allocates nothing
  QRegion Changed;
};
