#include "Stage.h"

#include <QPainter>
#include <algorithm>

#include "TextEdit.h"

namespace {

// Every clip below (and with) the given one in stage order: a clip before the
// clips attached to it, those by rising depth. Plain pointers will do: a clip
// removed during the frame lives on until the frame's actions have ended.
void Collect(TClip* clip, std::vector<TClip*>& into) {
  into.push_back(clip);
  for (const auto& [depth, child] : clip->Children()) Collect(child.get(), into);
}

// The clips of a frame: those that play through frames of their own and
// those that hold them, in stage order.
void CollectActive(TClip* clip, std::vector<TClip*>& into) {
  into.push_back(clip);
  for (const auto& [depth, child] : clip->ActiveChildren()) CollectActive(child, into);
}

// Antialiased edges reach a little past the artwork's extent.
constexpr int ChangeMargin = 2;

}  // namespace

TStage::TStage(QSize size) : FSize(size) {}

TStage::~TStage() = default;

void TStage::AddSymbol(const std::string& name, TSymbol symbol) { Library[name] = std::move(symbol); }

const TSymbol* TStage::FindSymbol(const std::string& name) const {
  const auto found = Library.find(name);
  return found == Library.end() ? nullptr : &found->second;
}

void TStage::SetRoot(const std::string& symbol) {
  FRoot = Make(symbol, "_root", 0, nullptr);
  MarkChanged(QRectF(QPointF(0, 0), QSizeF(FSize)));
}

TClipRef TStage::Make(const std::string& symbol, std::string name, int depth, TClip* parent) {
  const TSymbol* found = FindSymbol(symbol);
  return found ? std::make_shared<TClip>(*this, *found, std::move(name), depth, parent) : nullptr;
}

TClipRef TStage::Find(const std::string& path) const {
  if (!FRoot) return nullptr;
  if (path == "_root") return FRoot;
  const std::string below = path.rfind("_root.", 0) == 0 ? path.substr(6) : path;
  return FRoot->Find(below);
}

bool TStage::SetPartColor(const std::string& path, QRgb rgb) {
  const auto dot = path.rfind('.');
  if (dot == std::string::npos) return false;
  const TClipRef clip = Find(path.substr(0, dot));
  if (!clip) return false;
  clip->SetPartColor(path.substr(dot + 1), rgb);
  return true;
}

void TStage::AdvanceFrame() {
  if (!FRoot) return;
  RunActions([&] {
    std::vector<TClip*>& clips = FrameClips;
    clips.clear();
    CollectActive(FRoot.get(), clips);
    for (TClip* clip : clips) {
      if (clip->FRemoved || !clip->Playing || clip->FSymbol->FrameCount == 1) continue;
      const int next = clip->NextFrame ? clip->NextFrame
                       : clip->Frame < clip->FSymbol->FrameCount ? clip->Frame + 1
                                                                 : 1;
      clip->EnterFrame(next);
      clip->PendingActions = true;
    }
    for (TClip* clip : clips) {
      if (!clip->PendingActions) continue;
      clip->PendingActions = false;
      clip->RunFrameActions();
    }
  });
}

void TStage::Bury(TClipRef clip) {
  if (FFocus.lock() == clip) FFocus.reset();
  Graveyard.push_back(std::move(clip));
  if (ActionDepth == 0) Graveyard.clear();
}

void TStage::EndActions() {
  if (--ActionDepth > 0) return;
  // Destroying a clip can release others; keep going until none is left.
  while (!Graveyard.empty()) {
    std::vector<TClipRef> dead;
    dead.swap(Graveyard);
  }
}

namespace {
// world maps the clip's units to the stage's, device the stage's to the
// painter's; area is the part of the stage being repainted (null: all of it).
void PaintClip(QPainter& painter, const TClip& clip, const QTransform& parent, const QTransform& device,
               const QRectF& area) {
  const QTransform world = clip.LocalTransform() * parent;
  const TSymbol& symbol = clip.Symbol();
  if (symbol.Paint && (area.isNull() || world.mapRect(symbol.Bounds).intersects(area))) {
    // Each clip starts from the same pen, brush and font, whatever the clips
    // before it left behind.
    painter.save();
    clip.PaintArtwork(painter, world * device);
    painter.restore();
  }
  for (const auto& [bounds, child] : clip.ChildExtents())
    if (area.isNull() || world.mapRect(bounds).intersects(area)) PaintClip(painter, *child, world, device, area);
}
}  // namespace

void TStage::Paint(QPainter& painter) const {
  if (!FRoot || !FRoot->Visible()) return;
  painter.save();
  const QTransform device = painter.transform();
  if (!painter.hasClipping()) {
    PaintClip(painter, *FRoot, QTransform(), device, QRectF());
  } else {
    // Only what lies in the area being repainted is drawn at all, one
    // rectangle of it at a time: under a clip of one rectangle Qt copies and
    // fills on its fast paths.
    painter.resetTransform();
    const QRegion area = painter.clipRegion();
    const QTransform toStage = device.inverted();
    for (const QRect& rect : area) {
      painter.setClipRect(rect);
      PaintClip(painter, *FRoot, QTransform(), device, toStage.mapRect(QRectF(rect)).adjusted(-1, -1, 1, 1));
    }
  }
  painter.restore();
}

QRegion TStage::TakeChangedRegion() {
  QRegion changed;
  changed.swap(Changed);
  return changed;
}

void TStage::MarkChanged(const QRectF& stageRect) {
  if (stageRect.isEmpty()) return;
  const QRect stage(QPoint(0, 0), FSize);
  Changed |= stageRect.toAlignedRect().adjusted(-ChangeMargin, -ChangeMargin, ChangeMargin, ChangeMargin) & stage;
}

bool TStage::AnyClipPlaying() const { return FRoot && !FRoot->ActiveChildren().empty(); }

void TStage::DeliverStageWide(QPointF at, std::function<void(QPointF)> TClip::* handler) {
  std::vector<TClip*> clips;
  Collect(FRoot.get(), clips);
  for (TClip* clip : clips)
    if (!clip->FRemoved && (*clip).*handler) ((*clip).*handler)(at);
}

namespace {
// The topmost visible clip of a kind under the point: later in stage order is
// drawn above.
TClipRef TopmostAt(const TClipRef& clip, QPointF at, TSymbol::TKind kind) {
  if (!clip->Visible()) return nullptr;
  for (auto child = clip->Children().rbegin(); child != clip->Children().rend(); ++child)
    if (TClipRef hit = TopmostAt(child->second, at, kind)) return hit;
  return clip->Symbol().Kind == kind && clip->HitTest(at) ? clip : nullptr;
}
}  // namespace

TClipRef TStage::ButtonAt(QPointF at) const { return TopmostAt(FRoot, at, TSymbol::TKind::Button); }

TClipRef TStage::FieldAt(QPointF at) const { return TopmostAt(FRoot, at, TSymbol::TKind::TextField); }

void TStage::UpdateOver(QPointF at) {
  const TClipRef now = ButtonAt(at);
  const TClipRef before = FOverButton.lock();
  if (now == before) return;
  FOverButton = now;
  if (before && !before->FRemoved) {
    before->SetOver(false);
    if (before->OnRollOut) before->OnRollOut();
  }
  if (now && !now->FRemoved) {
    now->SetOver(true);
    if (now->OnRollOver) now->OnRollOver();
  }
}

void TStage::MouseDown(QPointF at, TPress press) {
  if (!FRoot) return;
  const bool buttonsAlone = press == TPress::SecondOfDoubleClick && LastPressOnButton;
  RunActions([&] {
    FMouse = at;
    if (!buttonsAlone) DeliverStageWide(at, &TClip::OnMouseDown);
    if (const TClipRef field = FieldAt(at)) {
      SetFocus(field);
      if (field->Symbol().CaretAt) field->SetCaret(field->Symbol().CaretAt(*field, field->ToLocal(at)));
    }
    const TClipRef button = ButtonAt(at);
    LastPressOnButton = button && !button->FRemoved;
    if (LastPressOnButton) {
      FPressedButton = button;
      button->SetPressed(true);
      if (button->OnPress) button->OnPress();
    }
  });
}

void TStage::MouseMove(QPointF at) {
  if (!FRoot) return;
  RunActions([&] {
    FMouse = at;
    if (const TClipRef dragged = FDrag.lock(); dragged && !dragged->FRemoved && dragged->FParent) {
      const QPointF local = dragged->FParent->ToLocal(at) + DragOffset;
      dragged->SetPosition(std::clamp(local.x(), DragBound.left(), DragBound.right()),
                           std::clamp(local.y(), DragBound.top(), DragBound.bottom()));
    }
    DeliverStageWide(at, &TClip::OnMouseMove);
    UpdateOver(at);
  });
}

void TStage::MouseUp(QPointF at) {
  if (!FRoot) return;
  RunActions([&] {
    FMouse = at;
    DeliverStageWide(at, &TClip::OnMouseUp);
    const TClipRef pressed = FPressedButton.lock();
    FPressedButton.reset();
    if (pressed && !pressed->FRemoved) {
      pressed->SetPressed(false);
      const bool over = pressed->Visible() && pressed->HitTest(at);
      if (over && pressed->OnRelease) pressed->OnRelease();
      if (!over && pressed->OnReleaseOutside) pressed->OnReleaseOutside();
    }
    UpdateOver(at);
  });
}

void TStage::SetFocus(const TClipRef& field) {
  const TClipRef before = FFocus.lock();
  if (before == field) return;
  FFocus = field;
  if (before) before->MarkChanged(false);
  if (field) field->MarkChanged(false);
}

void TStage::KeyDown(QKeyCombination key, const std::string& text) {
  const TClipRef field = FFocus.lock();
  if (!field || field->FRemoved) return;
  RunActions([&] {
    const TTextEdit edited = EditText({QString::fromStdString(field->Text()), field->Anchor(), field->Caret()}, key,
                                      QString::fromStdString(text), field->MaxChars);
    field->SetText(edited.Text.toStdString());
    field->Select(edited.Anchor, edited.Caret);
    if (field->OnKey) field->OnKey(key.key());
  });
}

void TStage::StartDrag(const TClipRef& clip, QRectF bound) {
  if (!clip || !clip->FParent) return;
  FDrag = clip;
  DragOffset = QPointF(clip->X(), clip->Y()) - clip->FParent->ToLocal(FMouse);
  DragBound = bound.normalized();
}

void TStage::StopDrag() { FDrag.reset(); }
