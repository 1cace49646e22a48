#pragma once

#include <functional>
#include <string>

#include "Geometry.h"
#include "Keys.h"

class QPainter;

namespace platform {

class TForm;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// One mouse message as a control receives it; Pos is in the receiver's client pixels.
struct TMouseMessage {
  enum TKind { Move, Down, Up } Kind = Move;
  TMouseButton Button = TMouseButton::mbLeft;
  TShiftState Shift = 0;  // ssDouble marks the second press of a double click
  TPoint Pos;
};

// A control without a window of its own: its form paints it over the form's
// canvas and hands it the mouse messages that fall on it. A control is in its
// form's list of controls from construction to destruction, above the ones
// made before it.
class TControl {
 public:
  explicit TControl(TForm* parent);
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  TForm* Parent() const { return ParentForm; }

  int Left() const { return Bounds.Left; }
  int Top() const { return Bounds.Top; }
  int Width() const { return Bounds.Width(); }
  int Height() const { return Bounds.Height(); }
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
  // Asks CanResize, then moves and sizes the control; Resize follows a change of size.
  void SetBounds(int left, int top, int width, int height);
  // In the parent's client pixels.
  TRect BoundsRect() const { return Bounds; }
  TRect ClientRect() const { return {0, 0, Width(), Height()}; }

  bool Visible() const { return IsVisible; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  // Shown as a tooltip while ShowHint is set.
  std::string Hint;
  bool ShowHint = false;

  std::function<void(TControl* sender)> OnClick;
  std::function<void(TControl* sender, TMouseButton, TShiftState, int x, int y)> OnMouseDown;
  std::function<void(TControl* sender, TMouseButton, TShiftState, int x, int y)> OnMouseUp;

  // Hands the message straight to the control's message handling.
  void Perform(TMouseMessage& message) { WndProc(message); }

  // Paints the control's part of the form now / at the next paint.
  void Repaint();
  void Invalidate();

  TPoint ClientToScreen(TPoint point) const;
  TPoint ScreenToClient(TPoint point) const;

  // The form gets every mouse message until the button is released.
  bool MouseCapture() const;
  void SetMouseCapture(bool capture);

  // Draws the control; the painter's origin is the control's top-left and it
  // is clipped to the control.
  virtual void Paint(QPainter& painter) = 0;

 protected:
  // The control's message handling: captures the mouse on a press, clicks on
  // a release inside the control after a press here (not after the second
  // press of a double click), then the handler of each message.
  virtual void WndProc(TMouseMessage& message);
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void Click();
  // May change the new size or refuse it.
  virtual bool CanResize(int& width, int& height);
  virtual void Resize() {}

 private:
  friend class TForm;
  TForm* ParentForm;
  TRect Bounds;
  bool IsVisible = true;
  bool ClickPending = false;
};

}  // namespace platform
