#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Symbol.h"

class TStage;
class TClip;
// Handles to clips are shared: a removed clip lives on while a handle holds it,
// but it is no longer on the stage.
using TClipRef = std::shared_ptr<TClip>;

// An instance of a symbol on the stage: a play head over the symbol's frames,
// its place in its parent, the colours of its named parts, and the clips
// attached to it by depth.
class TClip : public std::enable_shared_from_this<TClip> {
 public:
  TClip(TStage& stage, const TSymbol& symbol, std::string name, int depth, TClip* parent);
  TClip(const TClip&) = delete;
  TClip& operator=(const TClip&) = delete;

  const std::string& Name() const { return FName; }
  int Depth() const { return FDepth; }
  TClip* Parent() const { return FParent; }
  const TSymbol& Symbol() const { return *FSymbol; }
  TStage& Stage() const { return *FStage; }
  bool Removed() const { return FRemoved; }

  // The play head. A goto enters its frame at once and runs that frame's
  // actions before it returns; an unknown label does nothing.
  int CurrentFrame() const { return Frame; }
  bool IsPlaying() const { return Playing; }
  void Play() { SetPlaying(true); }
  void Stop() { SetPlaying(false); }
  void GotoAndPlay(int frame);
  void GotoAndPlay(const std::string& label);
  void GotoAndStop(int frame);
  void GotoAndStop(const std::string& label);
  // Plays on so that the next frame enters the label (no actions run now).
  void PlayOnFrom(const std::string& label);
  // Runs the actions of the frame with the label at once, without moving the
  // play head.
  void CallFrame(const std::string& label);
  // 0 for a label the symbol does not have.
  int FrameOf(const std::string& label) const;

  // Properties, in the parent's units; scales in percent, rotation in degrees
  // clockwise.
  double X() const { return FX; }
  double Y() const { return FY; }
  double Rotation() const { return FRotation; }
  double XScale() const { return FXScale; }
  double YScale() const { return FYScale; }
  bool Visible() const { return FVisible; }
  void SetPosition(double x, double y);
  void SetX(double x) { SetPosition(x, FY); }
  void SetY(double y) { SetPosition(FX, y); }
  void SetRotation(double degrees);
  void SetScale(double xPercent, double yPercent);
  void SetVisible(bool visible);

  // The depth list. Attaching takes effect at once, replaces the clip at that
  // depth and enters the new clip's first frame; null for an unknown symbol.
  TClipRef AttachMovie(const std::string& symbol, const std::string& name, int depth);
  // Takes the clip off the stage at once; it is destroyed once the running
  // actions have ended, so a clip may remove itself from its own handler.
  void RemoveMovieClip();
  TClipRef Child(std::string_view name) const;
  TClipRef ChildAt(int depth) const;
  // A clip below this one by a dotted path of names ("F.bb1"); null when any
  // name is missing.
  TClipRef Find(const std::string& path) const;
  const std::map<int, TClipRef>& Children() const { return FChildren; }
  // The clips below by depth that play through frames of their own or hold
  // such clips: all that a frame has to move on.
  const std::map<int, TClip*>& ActiveChildren() const { return FActive; }

  // Colours of named parts of the artwork ("_f", "_b", ...).
  void SetPartColor(const std::string& part, QRgb rgb);
  QColor PartColor(const std::string& part, QColor fallback) const;

  // The text of a text field (or any clip that shows a text).
  const std::string& Text() const { return FText; }
  void SetText(std::string text);
  int MaxChars = 0;  // typing stops at this many characters; 0: no limit
  // Where typing goes in a text field, in UTF-16 units; SetText puts it at the
  // end. The selection runs from the anchor to the caret; SetCaret and
  // SetText leave none.
  int Caret() const { return FCaret; }
  int Anchor() const { return FAnchor; }
  void SetCaret(int caret) { Select(caret, caret); }
  void Select(int anchor, int caret);
  // Every key a text field gets while it has the focus, once it has edited
  // the text (a dialog takes Enter and Escape here).
  std::function<void(int key)> OnKey;

  // A number or text the artwork shows (a digit, a slider's value), kept with
  // the instance; a change repaints the clip.
  int Value() const { return FValue; }
  void SetValue(int value);

  // Pointer events of a button, each in stage order: over and out, press,
  // release over the button or away from it.
  std::function<void()> OnRollOver, OnRollOut, OnPress, OnRelease, OnReleaseOutside;
  bool Over() const { return FOver; }
  bool Pressed() const { return FPressed; }
  // Stage-wide pointer events: every clip that has them receives every press,
  // move and release, wherever it happens and whatever lies above.
  std::function<void(QPointF stagePoint)> OnMouseDown, OnMouseMove, OnMouseUp;

  const QTransform& LocalTransform() const { return FLocal; }
  QTransform WorldTransform() const;
  QPointF ToLocal(QPointF stagePoint) const;
  // The artwork's extent on the stage, with or without the clips below it.
  QRectF WorldBounds(bool withChildren) const;
  // The extent of the artwork and of the visible clips below it, in the
  // parent's units; kept until the clip or one below it moves, comes or goes.
  const QRectF& BoundsInParent() const;
  // The visible clips below by depth, each with its BoundsInParent: a repaint
  // looks here for what it reaches without visiting every clip.
  struct TExtent {
    QRectF Bounds;
    const TClip* Clip;
  };
  const std::vector<TExtent>& ChildExtents() const;
  // Whether a stage point lies on this clip's artwork.
  bool HitTest(QPointF stagePoint) const;
  // Draws the clip's own artwork (not the clips below it) with the painter's
  // state as it is; transform maps the clip's units to the painter's device.
  void PaintArtwork(QPainter& painter, const QTransform& transform) const;

 private:
  friend class TStage;

  void EnterFrame(int frame);
  void RunFrameActions();
  void RunActionsOf(int frame);
  void SyncPlacements();
  void MarkChanged(bool withChildren) const;
  // Marks only part of the artwork, in the clip's own units.
  void MarkChanged(const QRectF& part) const;
  bool Shown() const;
  void PaintPicture(QPainter& painter, const QTransform& transform) const;
  void PlaceChanged();
  void SetPlaying(bool playing);
  void UpdateActive();
  void ForgetBounds();
  void ChildrenChanged();
  void Detach();
  void SetOver(bool over);
  void SetPressed(bool pressed);

  TStage* FStage;
  const TSymbol* FSymbol;
  std::string FName;
  int FDepth;
  TClip* FParent;
  bool FRemoved = false;
  bool FPlaced = false;          // made by the parent's timeline
  bool PendingActions = false;   // entered a frame whose actions have not run
  int NextFrame = 0;             // set by PlayOnFrom
  bool PlacementsSynced = false;  // the placed clips match SyncedFrame
  int SyncedFrame = 0;
  int Frame = 0;
  bool Playing = true;
  double FX = 0, FY = 0, FRotation = 0, FXScale = 100, FYScale = 100;
  QTransform FLocal;
  bool FVisible = true;
  mutable QRectF FBoundsInParent;
  mutable bool BoundsKnown = false;
  mutable std::vector<TExtent> FExtents;
  mutable bool ExtentsKnown = false;
  // The artwork of a symbol kept as a picture, and what it was drawn for.
  struct TPicture {
    QImage Image;
    QPoint At;
    QTransform Transform;
    QPainter::RenderHints Hints;
  };
  mutable TPicture Picture;
  std::map<int, TClipRef> FChildren;
  std::map<int, TClip*> FActive;
  std::map<std::string, QRgb> Colors;
  std::string FText;
  int FCaret = 0;
  int FAnchor = 0;
  int FValue = 0;
  bool FOver = false;
  bool FPressed = false;
};
