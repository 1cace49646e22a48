/*
 * Implements the clip tree: each clip plays a symbol's frames, holds children by depth and keeps
 * its transform, cached bounds and part colours. A goto enters a frame, syncs the children the
 * timeline places and runs the frame's actions at once. Each visible change reports the area it
 * touches to the stage and drops cached bounds up the tree, and FActive lists let a frame reach
 * only the playing subtrees.
 */
#include "Clip.h"

#include <QString>
#include <algorithm>
#include <ranges>
#include <utility>

#include "Stage.h"

TClip::TClip(TStage& stage, const TSymbol& symbol, std::string name, int depth, TClip* parent)
    : FStage(&stage), FSymbol(&symbol), FName(std::move(name)), FDepth(depth), FParent(parent) {}

// 0 means no such label, so each label overload below does nothing for an unknown one.
int TClip::FrameOf(const std::string& label) const {
  const auto found = FSymbol->Labels.find(label);
  return found == FSymbol->Labels.end() ? 0 : found->second;
}

// Playing is set first so that the clip is listed as active before the frame's actions run with
// the play head already moved.
void TClip::GotoAndPlay(int frame) {
  SetPlaying(true);
  EnterFrame(frame);
  RunFrameActions();
}

void TClip::GotoAndStop(int frame) {
  SetPlaying(false);
  EnterFrame(frame);
  RunFrameActions();
}

void TClip::GotoAndPlay(const std::string& label) {
  if (const int frame = FrameOf(label)) GotoAndPlay(frame);
}

void TClip::GotoAndStop(const std::string& label) {
  if (const int frame = FrameOf(label)) GotoAndStop(frame);
}

// No frame is entered here; a goto before the next frame clears NextFrame again.
void TClip::PlayOnFrom(const std::string& label) {
  if (const int frame = FrameOf(label)) {
    NextFrame = frame;
    SetPlaying(true);
  }
}

void TClip::CallFrame(const std::string& label) {
  if (const int frame = FrameOf(label)) RunActionsOf(frame);
}

void TClip::SetPlaying(bool playing) {
  Playing = playing;
  UpdateActive();
}

// Lists the clip in its parent's FActive when it plays through more than one frame or has active
// children, and unlists it otherwise, then does the same one level up. The walk stops at the first
// level already listed right: a ball that stops while its parent still holds other playing balls
// ends the walk at the parent.
void TClip::UpdateActive() {
  for (TClip* clip = this; clip->FParent && !clip->FRemoved; clip = clip->FParent) {
    std::map<int, TClip*>& listed = clip->FParent->FActive;
    const bool active = (clip->Playing && clip->FSymbol->FrameCount > 1) || !clip->FActive.empty();
    const auto found = listed.find(clip->FDepth);
    if (active == (found != listed.end())) return;
    if (active)
      listed.emplace(clip->FDepth, clip);
    else
      listed.erase(found);
  }
}

void TClip::EnterFrame(int frame) {
  if (FRemoved) return;
  // Out-of-range frames are clamped: 0 enters frame 1, and a frame past FrameCount enters the
  // last. Only a real change repaints, and only the part ChangedPart reports when the symbol has
  // one.
  frame = std::clamp(frame, 1, FSymbol->FrameCount);
  PendingActions = false;
  NextFrame = 0;
  if (frame != Frame) {
    const int from = std::exchange(Frame, frame);
    if (FSymbol->ChangedPart)
      MarkChanged(FSymbol->ChangedPart(from, frame));
    else
      MarkChanged(false);
  }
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
  // Most frames of a timeline hold the clips the last one held: nothing to do
  // unless a clip came or went since, or a placement starts or ends between.
  const auto spans = [](const TSymbol::TPlacement& placement, int frame) {
    return frame >= placement.First && frame <= placement.Last;
  };
  if (PlacementsSynced && std::ranges::all_of(FSymbol->Placements, [&](const TSymbol::TPlacement& placement) {
        return spans(placement, SyncedFrame) == spans(placement, Frame);
      }))
    return;
  // Set first, so that a clip coming or going meanwhile (an Init that attaches
  // one, say) makes the next frame look again.
  PlacementsSynced = true;
  SyncedFrame = Frame;
  for (const TSymbol::TPlacement& placement : FSymbol->Placements) {
    const bool wanted = spans(placement, Frame);
    const auto found = FChildren.find(placement.Depth);
    TClip* there = found == FChildren.end() ? nullptr : found->second.get();
    // Only a clip the timeline placed under this name counts; a clip a script attached at that
    // depth is replaced when the placement is wanted and kept when it is not.
    const bool present = there && there->FPlaced && there->FName == placement.Name;
    if (wanted == present) continue;
    if (!wanted) {
      there->RemoveMovieClip();
      continue;
    }
    const TClipRef clip = AttachMovie(placement.Symbol, placement.Name, placement.Depth);
    if (!clip) continue;
    clip->FPlaced = true;
    clip->SetPosition(placement.At.x(), placement.At.y());
    // Init runs after the position is set and after the clip's first-frame actions.
    if (placement.Init) placement.Init(*clip);
  }
}

void TClip::SetPosition(double x, double y) {
  // Marking before the change and again in PlaceChanged repaints both the area left and the area
  // entered.
  if (x == FX && y == FY) return;
  MarkChanged(true);
  FX = x;
  FY = y;
  PlaceChanged();
}

void TClip::SetRotation(double degrees) {
  if (degrees == FRotation) return;
  MarkChanged(true);
  FRotation = degrees;
  PlaceChanged();
}

void TClip::SetScale(double xPercent, double yPercent) {
  if (xPercent == FXScale && yPercent == FYScale) return;
  MarkChanged(true);
  FXScale = xPercent;
  FYScale = yPercent;
  PlaceChanged();
}

void TClip::PlaceChanged() {
  // The last call applies first to a point: it is scaled (percent over 100, so 50 halves it),
  // rotated, then moved to (FX, FY).
  FLocal = QTransform::fromTranslate(FX, FY);
  FLocal.rotate(FRotation);
  FLocal.scale(FXScale / 100, FYScale / 100);
  ForgetBounds();
  MarkChanged(true);
}

void TClip::SetVisible(bool visible) {
  if (visible == FVisible) return;
  FVisible = visible;
  ForgetBounds();
  // The stage is told directly: a hidden clip is not Shown, so MarkChanged would skip the area it
  // has just left.
  FStage->MarkChanged(WorldBounds(true));
}

void TClip::ForgetBounds() {
  // Each ancestor's bounds include this clip's, so all of them are dropped, with each parent's
  // list of child extents.
  for (TClip* up = this; up; up = up->FParent) {
    up->BoundsKnown = false;
    if (up->FParent) up->FParent->ExtentsKnown = false;
  }
}

void TClip::ChildrenChanged() {
  ExtentsKnown = false;
  // Makes the next SyncPlacements compare every placement again, even on the same frame.
  PlacementsSynced = false;
  ForgetBounds();
}

const std::vector<TClip::TExtent>& TClip::ChildExtents() const {
  if (!ExtentsKnown) {
    FExtents.clear();
    for (const auto& [depth, child] : FChildren)
      if (child->FVisible) FExtents.push_back({child->BoundsInParent(), child.get()});
    ExtentsKnown = true;
  }
  return FExtents;
}

const QRectF& TClip::BoundsInParent() const {
  if (!BoundsKnown) {
    QRectF bounds = FSymbol->Bounds;
    for (const TExtent& child : ChildExtents()) bounds |= child.Bounds;
    // The union is taken in this clip's units and then mapped by the local transform, so a rotated
    // box grows to its bounding rectangle.
    FBoundsInParent = FLocal.mapRect(bounds);
    BoundsKnown = true;
  }
  return FBoundsInParent;
}

TClipRef TClip::AttachMovie(const std::string& symbol, const std::string& name, int depth) {
  if (FRemoved) return nullptr;
  // The new clip is made before the old one goes, so an unknown symbol leaves the depth as it was.
  TClipRef clip = FStage->Make(symbol, name, depth, this);
  if (!clip) return nullptr;
  if (const auto old = FChildren.find(depth); old != FChildren.end()) old->second->RemoveMovieClip();
  FChildren[depth] = clip;
  ChildrenChanged();
  // Inserted before it plays, so SetPlaying can list it in this clip's FActive; the first frame is
  // entered and drawn before its actions run.
  clip->SetPlaying(true);
  clip->EnterFrame(1);
  clip->MarkChanged(true);
  clip->RunFrameActions();
  return clip;
}

void TClip::RemoveMovieClip() {
  if (FRemoved || !FParent) return;
  // Marked while still attached and shown, so the area it covered is repainted.
  MarkChanged(true);
  const auto here = FParent->FChildren.find(FDepth);
  if (here == FParent->FChildren.end() || here->second.get() != this) return;
  // self keeps the clip alive once its map entry is erased, until the stage takes it.
  TClipRef self = here->second;
  FParent->FChildren.erase(here);
  FParent->FActive.erase(FDepth);
  FParent->UpdateActive();
  FParent->ChildrenChanged();
  self->Detach();
  FStage->Bury(std::move(self));
}

void TClip::Detach() {
  FRemoved = true;
  for (auto& [depth, child] : FChildren) child->Detach();
}

TClipRef TClip::Child(std::string_view name) const {
  // A linear scan in depth order: of two clips with one name, the lower depth wins.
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
  // Each name is looked up among the children of the clip found before: "F.bb3" finds F here, then
  // bb3 inside F.
  for (const auto name : std::views::split(path, '.')) {
    clip = at->Child(std::string_view(name.begin(), name.end()));
    if (!clip) return nullptr;
    at = clip.get();
  }
  return clip;
}

void TClip::SetPartColor(const std::string& part, QRgb rgb) {
  // Only RGB is kept: 0xFF123456 is stored as 0x123456, and an unchanged colour repaints nothing.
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
  // The caret goes to the end in UTF-16 units: "né" puts it at 2 though its UTF-8 takes 3 bytes.
  // It moves even when the text is unchanged.
  const int end = static_cast<int>(QString::fromStdString(text).size());
  Select(end, end);
  if (text == FText) return;
  FText = std::move(text);
  MarkChanged(false);
}

void TClip::Select(int anchor, int caret) {
  if (anchor == FAnchor && caret == FCaret) return;
  FAnchor = anchor;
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

QTransform TClip::WorldTransform() const {
  QTransform transform = LocalTransform();
  // The local transform applies first, then each parent's in turn up to the stage.
  for (const TClip* up = FParent; up; up = up->FParent) transform *= up->LocalTransform();
  return transform;
}

QPointF TClip::ToLocal(QPointF stagePoint) const { return WorldTransform().inverted().map(stagePoint); }

QRectF TClip::WorldBounds(bool withChildren) const {
  const QTransform world = WorldTransform();
  // Artwork with null bounds adds nothing; children count whether or not they are visible.
  QRectF bounds = FSymbol->Bounds.isNull() ? QRectF() : world.mapRect(FSymbol->Bounds);
  if (withChildren)
    for (const auto& [depth, child] : FChildren) bounds |= child->WorldBounds(true);
  return bounds;
}

bool TClip::HitTest(QPointF stagePoint) const {
  // Only the clip's own symbol bounds are tested, not its children's, and visibility is not
  // checked.
  return FSymbol->Bounds.contains(ToLocal(stagePoint));
}

void TClip::PaintArtwork(QPainter& painter, const QTransform& transform) const {
  if (!FSymbol->Paint) return;
  if (FSymbol->KeepAsPicture) {
    PaintPicture(painter, transform);
    return;
  }
  painter.setTransform(transform);
  FSymbol->Paint(painter, *this);
}

void TClip::PaintPicture(QPainter& painter, const QTransform& transform) const {
  const qreal ratio = painter.device()->devicePixelRatio();
  // The picture is redrawn when MarkChanged dropped it or when the transform, render hints or
  // device pixel ratio differ from those it was drawn with.
  if (Picture.Image.isNull() || Picture.Transform != transform || Picture.Hints != painter.renderHints() ||
      Picture.Image.devicePixelRatio() != ratio) {
    // A little room for antialiased edges.
    const QRect box = transform.mapRect(FSymbol->Bounds).toAlignedRect().adjusted(-2, -2, 2, 2);
    QImage image(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter artwork(&image);
    artwork.setRenderHints(painter.renderHints());
    artwork.setPen(painter.pen());
    artwork.setBrush(painter.brush());
    artwork.setFont(painter.font());
    // The artwork is shifted so the box's top-left lands at the image origin, with the painter's
    // pen, brush and font, so it matches direct painting.
    artwork.setTransform(transform * QTransform::fromTranslate(-box.left(), -box.top()));
    FSymbol->Paint(artwork, *this);
    artwork.end();
    Picture = {std::move(image), box.topLeft(), transform, painter.renderHints()};
  }
  // The image already sits in device units, so it is drawn untransformed at the box corner.
  painter.setTransform(QTransform());
  painter.drawImage(Picture.At, Picture.Image);
}

void TClip::MarkChanged(bool withChildren) const {
  // Whatever repaints the clip changes its artwork.
  Picture.Image = QImage();
  if (Shown()) FStage->MarkChanged(WorldBounds(withChildren));
}

void TClip::MarkChanged(const QRectF& part) const {
  // An empty part changes nothing and keeps the cached picture.
  if (part.isEmpty()) return;
  Picture.Image = QImage();
  if (Shown()) FStage->MarkChanged(WorldTransform().mapRect(part));
}

bool TClip::Shown() const {
  if (FRemoved) return false;
  for (const TClip* up = this; up; up = up->FParent)
    if (!up->FVisible) return false;
  return true;
}
