/*
 * Implements the picture button on top of the image control. The picture strip is cut into equal
 * frames, and mouse input is filtered by a diamond hit region; input outside it goes to the
 * control underneath. MouseDown runs the frames forward and toggles Down, and Click marks the
 * click and releases the other buttons of the group. MouseUp then uses both to decide whether the
 * button stays down or runs its frames back.
 */
#include "ImageBtn.h"

#include <QPainter>
#include <algorithm>
#include <thread>

#include "Clock.h"
#include "Form.h"

using namespace platform;

TImageButton::TImageButton(TForm* parent) : TImage(parent) {
  // Before any picture is set, the whole control counts as one frame.
  StoredFrameWidth = Width();
  StoredCount = 1;
  AutoSize = false;
  Stretch = false;
  Transparent = true;
  BuildHitRegion();
}

void TImageButton::SetFirstFrame(int frame) { First = std::clamp(frame, 0, NumFrames() - 1); }

void TImageButton::SetLastFrame(int frame) { Last = std::clamp(frame, 0, NumFrames() - 1); }

// For example, a 300-pixel strip with count 6 gives 50-pixel frames, and the control shrinks to
// one frame unless it is stretched. A count of 1 or less, or no picture, falls back to a single
// frame as wide as the control.
void TImageButton::SetNumFrames(int count) {
  const TPicture& picture = Picture();
  if (count > 1 && picture.Width() > 0 && picture.Height() > 0) {
    StoredFrameWidth = picture.Width() / count;
    StoredCount = count;
    if (!Stretch) SetBounds(Left(), Top(), FrameWidth(), FrameHeight());
  } else {
    StoredFrameWidth = Width();
    StoredCount = 1;
  }
}

int TImageButton::FrameWidth() const {
  const int pictureWidth = Picture().Width();
  if (pictureWidth == 0) return Width();
  if (StoredFrameWidth != 0) return StoredFrameWidth;
  return pictureWidth / NumFrames();
}

void TImageButton::SetFrameWidth(int width) {
  const int pictureWidth = Picture().Width();
  // A negative width would make negative frames: it counts as none given.
  if (width <= 0 || pictureWidth == 0) {
    StoredFrameWidth = Width();
    StoredCount = 1;
    return;
  }
  StoredFrameWidth = std::min(width, pictureWidth);
  // A width larger than the picture's leaves a count of 0, which NumFrames reads as 1; for
  // example, 400 on a 300-pixel strip gives one 300-pixel frame.
  StoredCount = pictureWidth / width;
  if (!Stretch) SetBounds(Left(), Top(), FrameWidth(), FrameHeight());
}

int TImageButton::FrameHeight() const {
  const int pictureHeight = Picture().Height();
  return pictureHeight > 0 ? pictureHeight : Height();
}

void TImageButton::SetFrameIndex(int frame) {
  // An unchanged index skips both the clamp and the repaint. Reaching the first frame marks the
  // button as up.
  if (frame == Index) return;
  Index = std::clamp(frame, 0, NumFrames() - 1);
  if (Index == First) Down = false;
  Repaint();
}

TRect TImageButton::FrameRect(int index) const {
  const int count = NumFrames();
  // Wraps any index, negative ones too; with 6 frames of 50 pixels, index -1 gives frame 5, which
  // spans pixels 250 to 300.
  const int i = (index % count + count) % count;
  const int width = FrameWidth();
  return {i * width, 0, (i + 1) * width, FrameHeight()};
}

void TImageButton::BuildHitRegion() {
  // For a 48 by 42 frame, the corners are (0, 21), (24, 42), (48, 21) and (24, 0).
  const int width = FrameWidth(), height = FrameHeight();
  HitRegion.Clear();
  HitRegion.AddVertex({0, height / 2})
      .AddVertex({width / 2, height})
      .AddVertex({width, height / 2})
      .AddVertex({width / 2, 0});
}

void TImageButton::ClickCentre() {
  if (Animating) return;
  TMouseMessage press;
  press.Kind = TMouseMessage::Down;
  press.Pos = {Width() / 2, Height() / 2};
  // Sent through WndProc, so the hit-region test and the mouse handlers apply as they would for a
  // real click at the control's centre.
  WndProc(press);
  TMouseMessage release = press;
  release.Kind = TMouseMessage::Up;
  WndProc(release);
}

void TImageButton::Paint(QPainter& painter) {
  const TPicture& picture = Picture();
  if (picture.Empty()) return;
  const TRect source = FrameRect(Index);
  const int width = source.Width(), height = source.Height();
  QRect destination(0, 0, width, height);
  if (Stretch)
    destination = QRect(0, 0, Width(), Height());
  else if (Center)
    destination.moveTo((Width() - width) / 2, (Height() - height) / 2);
  // Opaque buttons replace the pixels under them, alpha included, instead of blending with them.
  if (!Transparent) painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(destination, picture.Image, QRect(source.Left, source.Top, width, height));
}

void TImageButton::WndProc(TMouseMessage& message) {
  // Between a press and its release every position counts, so a release
  // anywhere on the button still clicks.
  if (!MouseCapture() && !HitRegion.Contains(message.Pos.x, message.Pos.y)) {
    ForwardMouseMessage(message);
    return;
  }
  TImage::WndProc(message);
}

void TImageButton::ForwardMouseMessage(TMouseMessage& message) {
  TForm* parent = Parent();
  if (!parent) return;
  // Positions are converted through screen coordinates because each control has its own client
  // origin.
  const TPoint screen = ClientToScreen(message.Pos);
  const TPoint point = parent->ScreenToClient(screen);
  const auto& controls = parent->Controls();
  const auto self = std::find(controls.begin(), controls.end(), this);
  // If this button is not found, or is first in the list, nothing lies below it to take the
  // message.
  if (self == controls.end() || self == controls.begin()) return;
  // The controls below, nearest first, hidden ones too.
  for (auto it = std::make_reverse_iterator(self); it != controls.rend(); ++it) {
    const TRect r = (*it)->BoundsRect();
    // Only the first control whose bounds contain the point gets the message, and the search stops
    // there.
    if (point.x < r.Left || point.x >= r.Right || point.y < r.Top || point.y >= r.Bottom) continue;
    TMouseMessage forwarded = message;
    forwarded.Pos = (*it)->ScreenToClient(screen);
    (*it)->Perform(forwarded);
    return;
  }
}

void TImageButton::ShowFrameFor(int frame) {
  const std::uint32_t start = GetTickCount();
  SetFrameIndex(frame);
  while (GetTickCount() - start < static_cast<std::uint32_t>(FrameInterval)) std::this_thread::yield();
}

void TImageButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // Other mouse buttons, and a left press when an OnMouseDown handler is set, get the image's
  // plain behaviour with no animation.
  if (button != TMouseButton::mbLeft || OnMouseDown) {
    TImage::MouseDown(button, shift, x, y);
    return;
  }
  Pressed = true;
  // The second press of a double click neither animates nor toggles, and MouseUp ignores its
  // release too.
  if (shift & ssDouble) {
    DoubleClicked = true;
    return;
  }
  DoubleClicked = false;
  // While Animating is set, ClickCentre does nothing.
  Animating = true;
  if (FrameInterval >= 0)
    for (int frame = Index + 1; frame <= Last; ++frame) ShowFrameFor(frame);
  Animating = false;
  // Outside toggle mode, the button never stays down.
  Down = ToggleMode ? !Down : false;
}

void TImageButton::RunBack() {
  if (FrameInterval < 0) return;
  for (int frame = Index - 1; frame >= First; --frame) ShowFrameFor(frame);
}

void TImageButton::Click() {
  Clicked = true;
  // Group 0 means no group. Every other button of the same group runs its frames back and goes up.
  if (TForm* parent = Parent(); parent && Group != 0) {
    for (TControl* control : parent->Controls()) {
      auto* other = dynamic_cast<TImageButton*>(control);
      if (!other || other == this || other->Group != Group) continue;
      other->RunBack();
      other->Down = false;
    }
  }
  TImage::Click();
}

void TImageButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // A release with no left press handled here, or with an OnMouseUp handler set, only clears
  // Pressed and goes to the base class.
  if (!Pressed || OnMouseUp) {
    Pressed = false;
    TImage::MouseUp(button, shift, x, y);
    return;
  }
  Pressed = false;
  if (DoubleClicked) {
    DoubleClicked = false;
    return;
  }
  // A button that went down and was clicked stays down; one that was down and
  // is clicked again goes up; a press released outside undoes the toggle.
  Down = ToggleMode && Down == Clicked;
  Animating = true;
  // Only a button that ends up can run back to its first frame.
  if (!Down) RunBack();
  Animating = false;
  Clicked = false;
}

void TImageButton::Resize() {
  TImage::Resize();
  BuildHitRegion();
}

bool TImageButton::ForcedSize(int& width, int& height) const {
  // With a picture and no stretching, the control is held at the size of one frame.
  if (Picture().Width() == 0 || Picture().Height() == 0 || Stretch) return false;
  width = FrameWidth();
  height = FrameHeight();
  return true;
}

bool TImageButton::CanResize(int& width, int& height) {
  return ForcedSize(width, height) || TImage::CanResize(width, height);
}

bool TImageButton::CanAutoSize(int& width, int& height) {
  return ForcedSize(width, height) || TImage::CanAutoSize(width, height);
}

void TImageButton::PictureChanged() {
  // The frames are updated first so the hit region is built from the new frame width.
  UpdateFramesFromPicture();
  BuildHitRegion();
  TImage::PictureChanged();
}

void TImageButton::UpdateFramesFromPicture() {
  const int pictureWidth = Picture().Width();
  // Runs only when the picture's width changes, and an empty picture matches the starting width of
  // 0. The new picture is treated as one frame spanning its whole width until SetNumFrames or
  // SetFrameWidth cuts it into frames.
  if (pictureWidth == SeenPictureWidth) return;
  SetFrameWidth(pictureWidth);
  SetFirstFrame(0);
  Index = 0;
  SetLastFrame(NumFrames() - 1);
  SeenPictureWidth = pictureWidth;
}
