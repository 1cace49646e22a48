/*
 * Implements a movie clip: an instance of a library symbol, owned by a stage, with its own frame,
 * position, rotation, scale, visibility and children by depth. A goto enters a frame, then runs
 * that frame's action, which may stop the clip or jump again. Entering clamps the frame, repaints,
 * and adds or removes children to match the symbol's placements. Changes report the affected world
 * rectangle to the stage, and the geometric setters report both the old and the new area. Removal
 * unlinks a clip from its parent, marks its whole subtree removed and hands it to the stage.
 */
#include "Clip.h"

#include <QStringList>
#include <algorithm>

#include "Stage.h"

TClip::TClip(TStage& stage, const TSymbol& symbol, std::string name, int depth, TClip* parent)
    : FStage(&stage), FSymbol(&symbol), FName(std::move(name)), FDepth(depth), FParent(parent) {}

int TClip::FrameOf(const std::string& label) const {
  const auto found = FSymbol->Labels.find(label);
  // Frames are numbered from 1, so 0 stands for an unknown label and makes the label gotos below
  // do nothing.
  return found == FSymbol->Labels.end() ? 0 : found->second;
}

void TClip::GotoAndPlay(int frame) {
  // Playing is set before the frame's action runs, so a Stop in that action wins.
  Playing = true;
  EnterFrame(frame);
  RunFrameActions();
}

void TClip::GotoAndStop(int frame) {
  Playing = false;
  EnterFrame(frame);
  RunFrameActions();
}

void TClip::GotoAndPlay(const std::string& label) {
  if (const int frame = FrameOf(label)) GotoAndPlay(frame);
}

void TClip::GotoAndStop(const std::string& label) {
  if (const int frame = FrameOf(label)) GotoAndStop(frame);
}

// Unlike the gotos, this neither enters the frame nor runs its action now. It only records
// NextFrame, which EnterFrame clears again.
void TClip::PlayOnFrom(const std::string& label) {
  if (const int frame = FrameOf(label)) {
    NextFrame = frame;
    Playing = true;
  }
}

// Runs a labelled frame's action without moving the clip to that frame.
void TClip::CallFrame(const std::string& label) {
  if (const int frame = FrameOf(label)) RunActionsOf(frame);
}

void TClip::EnterFrame(int frame) {
  if (FRemoved) return;
  // Out-of-range frames are clamped: 0 enters frame 1, and 300 on a 217-frame symbol enters frame
  // 217.
  frame = std::clamp(frame, 1, FSymbol->FrameCount);
  PendingActions = false;
  NextFrame = 0;
  // Only a real frame change repaints, and then only the clip's own bounds, without its children.
  if (frame != Frame) {
    Frame = frame;
    MarkChanged(false);
  }
  // Placements are synced even when the frame is unchanged, so a new clip entering frame 1 still
  // gets its frame-1 children.
  SyncPlacements();
}

void TClip::RunFrameActions() { RunActionsOf(Frame); }

void TClip::RunActionsOf(int frame) {
  if (FRemoved) return;
  const auto actions = FSymbol->Actions.find(frame);
  if (actions == FSymbol->Actions.end()) return;
  // The clip is held while its own actions run, even if they remove it.
  const TClipRef self = shared_from_this();
  actions->second(*this);
}

void TClip::SyncPlacements() {
  for (const TSymbol::TPlacement& placement : FSymbol->Placements) {
    // A placement is wanted on frames First to Last, inclusive.
    const bool wanted = Frame >= placement.First && Frame <= placement.Last;
    const TClipRef there = ChildAt(placement.Depth);
    // A clip at the depth counts only if a placement put it there under this placement's name. A
    // clip attached by script at that depth is replaced.
    const bool present = there && there->FPlaced && there->FName == placement.Name;
    if (wanted == present) continue;
    // Reaching here with wanted false means present was true, so there is not null.
    if (!wanted) {
      there->RemoveMovieClip();
      continue;
    }
    const TClipRef clip = AttachMovie(placement.Symbol, placement.Name, placement.Depth);
    if (!clip) continue;
    clip->FPlaced = true;
    // Position and Init come after AttachMovie, which has already run the child's frame-1 action
    // and placed the child's own children.
    clip->SetPosition(placement.At.x(), placement.At.y());
    if (placement.Init) placement.Init(*clip);
  }
}

void TClip::SetPosition(double x, double y) {
  if (x == FX && y == FY) return;
  // The clip is marked before and after the change, so both the area it leaves and the area it
  // enters are repainted. Moving from x 0 to x 100 marks both rectangles.
  MarkChanged(true);
  FX = x;
  FY = y;
  MarkChanged(true);
}

void TClip::SetRotation(double degrees) {
  if (degrees == FRotation) return;
  MarkChanged(true);
  FRotation = degrees;
  MarkChanged(true);
}

void TClip::SetScale(double xPercent, double yPercent) {
  if (xPercent == FXScale && yPercent == FYScale) return;
  MarkChanged(true);
  FXScale = xPercent;
  FYScale = yPercent;
  MarkChanged(true);
}

void TClip::SetVisible(bool visible) {
  if (visible == FVisible) return;
  FVisible = visible;
  // This goes to the stage directly because MarkChanged skips invisible clips, so hiding still
  // repaints the area the clip leaves.
  FStage->MarkChanged(WorldBounds(true));
}

TClipRef TClip::AttachMovie(const std::string& symbol, const std::string& name, int depth) {
  if (FRemoved) return nullptr;
  TClipRef clip = FStage->Make(symbol, name, depth, this);
  if (!clip) return nullptr;
  // A clip already at the depth is removed first, so a depth holds one child.
  if (const auto old = FChildren.find(depth); old != FChildren.end()) old->second->RemoveMovieClip();
  // The child is registered before its frame-1 action runs, so that action can find or remove it.
  FChildren[depth] = clip;
  clip->Playing = true;
  clip->EnterFrame(1);
  clip->MarkChanged(true);
  clip->RunFrameActions();
  return clip;
}

void TClip::RemoveMovieClip() {
  // The root has no parent and cannot be removed.
  if (FRemoved || !FParent) return;
  // The clip is marked while still linked, when its world bounds can still be computed through its
  // parents.
  MarkChanged(true);
  const auto here = FParent->FChildren.find(FDepth);
  // Goes on only if the parent's slot at this depth holds this very clip.
  if (here == FParent->FChildren.end() || here->second.get() != this) return;
  TClipRef self = here->second;
  FParent->FChildren.erase(here);
  self->Detach();
  FStage->Bury(std::move(self));
}

void TClip::Detach() {
  FRemoved = true;
  // Children stay in FChildren; only their FRemoved flags are set. That flag makes later gotos,
  // attaches and repaints of the subtree do nothing.
  for (auto& [depth, child] : FChildren) child->Detach();
}

TClipRef TClip::Child(const std::string& name) const {
  // When several children share a name, the first one in FChildren's order is returned.
  for (const auto& [depth, child] : FChildren)
    if (child->FName == name) return child;
  return nullptr;
}

TClipRef TClip::ChildAt(int depth) const {
  const auto found = FChildren.find(depth);
  return found == FChildren.end() ? nullptr : found->second;
}

TClipRef TClip::Find(const std::string& path) const {
  TClipRef clip;
  const TClip* at = this;
  // A dotted path such as "a.b" is looked up one name at a time starting from this clip; any
  // missing name gives null.
  for (const QString& name : QString::fromStdString(path).split('.')) {
    clip = at->Child(name.toStdString());
    if (!clip) return nullptr;
    at = clip.get();
  }
  return clip;
}

void TClip::SetPartColor(const std::string& part, QRgb rgb) {
  // Alpha is dropped, so 0xFF336699 and 0x00336699 are both stored and compared as 0x336699.
  rgb &= 0xFFFFFF;
  const auto found = Colors.find(part);
  if (found != Colors.end() && found->second == rgb) return;
  Colors[part] = rgb;
  MarkChanged(false);
}

QColor TClip::PartColor(const std::string& part, QColor fallback) const {
  const auto found = Colors.find(part);
  return found == Colors.end() ? fallback : QColor(found->second);
}

void TClip::SetText(std::string text) {
  // The caret moves to the end of the text, counted in QString units, even when the text is
  // unchanged: "abc" puts it at 3.
  FCaret = static_cast<int>(QString::fromStdString(text).size());
  if (text == FText) return;
  FText = std::move(text);
  MarkChanged(false);
}

void TClip::SetCaret(int caret) {
  if (caret == FCaret) return;
  FCaret = caret;
  MarkChanged(false);
}

void TClip::SetValue(int value) {
  if (value == FValue) return;
  FValue = value;
  MarkChanged(false);
}

void TClip::SetOver(bool over) {
  if (over == FOver) return;
  FOver = over;
  MarkChanged(false);
}

void TClip::SetPressed(bool pressed) {
  if (pressed == FPressed) return;
  FPressed = pressed;
  MarkChanged(false);
}

QTransform TClip::LocalTransform() const {
  QTransform transform;
  transform.translate(FX, FY);
  transform.rotate(FRotation);
  // Scale is in percent, so 50 maps to 0.5. Because translate, rotate and scale are called in this
  // order, a point is scaled first, then rotated, then moved.
  transform.scale(FXScale / 100, FYScale / 100);
  return transform;
}

QTransform TClip::WorldTransform() const {
  QTransform transform = LocalTransform();
  // Parent transforms are applied outward after the clip's own, from child to root.
  for (const TClip* up = FParent; up; up = up->FParent) transform *= up->LocalTransform();
  return transform;
}

// QTransform::inverted returns the identity for a singular transform, such as a scale of 0.
QPointF TClip::ToLocal(QPointF stagePoint) const { return WorldTransform().inverted().map(stagePoint); }

QRectF TClip::WorldBounds(bool withChildren) const {
  const QTransform world = WorldTransform();
  QRectF bounds = FSymbol->Bounds.isNull() ? QRectF() : world.mapRect(FSymbol->Bounds);
  if (withChildren)
    for (const auto& [depth, child] : FChildren) bounds |= child->WorldBounds(true);
  return bounds;
}

bool TClip::HitTest(QPointF stagePoint) const {
  // Tests the symbol's own bounds only; children and visibility play no part.
  return FSymbol->Bounds.contains(ToLocal(stagePoint));
}

void TClip::MarkChanged(bool withChildren) const {
  if (FRemoved) return;
  // Nothing is reported when the clip or any of its ancestors is hidden.
  for (const TClip* up = this; up; up = up->FParent)
    if (!up->FVisible) return;
  FStage->MarkChanged(WorldBounds(withChildren));
}
