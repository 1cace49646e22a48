/*
 * Implements the windowless control, whose bounds are in the form's client pixels; repaints,
 * visibility and mouse capture all go through the parent form, which may be null. The form lists
 * the control from its constructor to its destructor. The form also owns the capture pointer and
 * calls WndProc through Perform, with positions already made local. WndProc turns each press and
 * release into Click and the virtual mouse handlers, which fire the On callbacks.
 */
#include "Control.h"

#include "Form.h"

namespace platform {

TControl::TControl(TForm* parent) : ParentForm(parent) {
  if (ParentForm) ParentForm->AddControl(this);
}

TControl::~TControl() {
  if (ParentForm) ParentForm->RemoveControl(this);
}

// When CanResize refuses, only the move is kept. A move from (0,0,10,10) to (5,5,10,10) repaints
// both rectangles but calls no Resize.
void TControl::SetBounds(int left, int top, int width, int height) {
  if (!CanResize(width, height)) {
    width = Width();
    height = Height();
  }
  const TRect old = Bounds;
  Bounds = {left, top, left + width, top + height};
  if (old == Bounds) return;
  if (ParentForm && IsVisible) {
    ParentForm->InvalidateArea({old.Left, old.Top, old.Width(), old.Height()});
    Invalidate();
  }
  if (old.Width() != width || old.Height() != height) Resize();
}

void TControl::SetVisible(bool visible) {
  if (IsVisible == visible) return;
  IsVisible = visible;
  if (!visible && MouseCapture()) SetMouseCapture(false);
  // Invalidates even on hiding so the form redraws what the control covered; Invalidate itself
  // skips a hidden control.
  if (ParentForm) ParentForm->InvalidateArea({Left(), Top(), Width(), Height()});
}

void TControl::Repaint() {
  if (ParentForm && IsVisible) ParentForm->RepaintArea({Left(), Top(), Width(), Height()});
}

void TControl::Invalidate() {
  if (ParentForm && IsVisible) ParentForm->InvalidateArea({Left(), Top(), Width(), Height()});
}

TPoint TControl::ClientToScreen(TPoint point) const {
  const TPoint inForm{point.x + Left(), point.y + Top()};
  return ParentForm ? ParentForm->ClientToScreen(inForm) : inForm;
}

TPoint TControl::ScreenToClient(TPoint point) const {
  const TPoint inForm = ParentForm ? ParentForm->ScreenToClient(point) : point;
  return {inForm.x - Left(), inForm.y - Top()};
}

bool TControl::MouseCapture() const { return ParentForm && ParentForm->Capture == this; }

// Releasing clears the capture only when this control holds it, so no control drops another's
// capture.
void TControl::SetMouseCapture(bool capture) {
  if (!ParentForm) return;
  if (capture)
    ParentForm->Capture = this;
  else if (ParentForm->Capture == this)
    ParentForm->Capture = nullptr;
}

void TControl::WndProc(TMouseMessage& message) {
  const int x = message.Pos.x, y = message.Pos.y;
  switch (message.Kind) {
    case TMouseMessage::Down:
      SetMouseCapture(true);
      // Only a single left press arms a click; the second press of a double click disarms it, so a
      // double click yields one Click.
      ClickPending = message.Button == TMouseButton::mbLeft && !(message.Shift & ssDouble);
      MouseDown(message.Button, message.Shift, x, y);
      break;
    case TMouseMessage::Move:
      MouseMove(message.Shift, x, y);
      break;
    case TMouseMessage::Up:
      SetMouseCapture(false);
      if (message.Button == TMouseButton::mbLeft && ClickPending) {
        ClickPending = false;
        // Only a release inside 0..Width-1 and 0..Height-1 clicks, so CancelMouse's release at
        // (-1,-1) never does; Click runs before MouseUp.
        if (x >= 0 && y >= 0 && x < Width() && y < Height()) Click();
      }
      MouseUp(message.Button, message.Shift, x, y);
      break;
  }
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState, int, int) {}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

// Accepts any size; overrides may clamp the values or refuse.
bool TControl::CanResize(int&, int&) { return true; }

}  // namespace platform
