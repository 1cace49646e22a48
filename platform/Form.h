#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <string>
#include <vector>

#include "Control.h"
#include "Graphics.h"
#include "Keys.h"

namespace platform {

// A key message as the form receives it.
struct TKeyMessage {
  int Key = 0;  // virtual key, 0 when unknown
  TShiftState Shift = 0;
  bool Repeat = false;  // marked as a repeat of a held key (X11's repeats come unmarked)
};

// A top-level window without caption or frame: the client area is the whole
// window. It keeps a canvas the size of the client area that handlers may draw
// on at any time; what they draw reaches the screen at once, under the
// controls. FormPaint runs only when the window's content is really lost
// (shown, restored, resized, or Invalidate) and not for the window system's
// own flushes or a control's repaint. The form holds the keyboard focus
// itself: Tab and Backtab arrive as keys.
class TForm : public QWidget {
  Q_OBJECT

 public:
  explicit TForm(QWidget* parent = nullptr);
  ~TForm() override;

  void SetCaption(const std::string& caption);

  // Screen position and client size; the window is as big as its client area.
  int Left() const { return x(); }
  int Top() const { return y(); }
  void SetPosition(int left, int top) { move(left, top); }
  int ClientWidth() const { return width(); }
  int ClientHeight() const { return height(); }
  // Sizes the window and its canvas (what the canvas held stays at its place).
  void SetClientSize(int width, int height);
  // Cuts the window to the region (client pixels): outside it the window is
  // not drawn and takes no mouse. An empty region removes the cut.
  void SetWindowRegion(const QRegion& region);
  TPoint ClientToScreen(TPoint point) const;
  TPoint ScreenToClient(TPoint point) const;

  TCanvas* Canvas() { return &WindowCanvas; }
  // FormPaint for the whole client area at the next paint / now.
  void Invalidate();
  void Repaint();

  // Bottom first, in creation order.
  const std::vector<TControl*>& Controls() const { return ControlList; }
  TControl* CaptureControl() const { return Capture; }
  // The topmost visible control whose rectangle holds the point, or null.
  TControl* ControlAtPos(TPoint point) const;

  bool Focused() const { return hasFocus(); }
  bool IsForeground() const { return isActiveWindow(); }
  void SetFocus();
  void Minimize();
  void Restore();
  void BringToFront();
  // Makes the press being handled the start of a window drag: once the
  // pointer has gone the platform's drag distance with the pressed button
  // still held, the window follows it from the press on (under Wayland the
  // compositor moves it); the release ends the drag. A click, however short,
  // leaves the window in place. The drag's mouse messages reach no control.
  // A drag whose release goes elsewhere ends too: when the window stops being
  // the active one, when a modal dialog opens, or when the next message comes
  // with the button up or is its press again.
  void BeginWindowDrag();

  // The mouse messages the form gives its controls, in client pixels, as the
  // display's events would (tests drive the form with them).
  void MouseMessage(TMouseMessage message);

 protected:
  // The handlers of the form's events, as the games name them.
  virtual void FormPaint(const TRect& clip);
  virtual void FormKeyDown(int& key, TShiftState shift);
  virtual void FormKeyUp(int& key, TShiftState shift);
  // A press where no control lies: drags the window.
  virtual void FormMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void FormCloseQuery(bool& canClose);
  // The window procedure's share of the keys: every key message passes here
  // first, with its repeat flag; these call FormKeyDown and FormKeyUp.
  virtual void WndKeyDown(const TKeyMessage& message);
  virtual void WndKeyUp(const TKeyMessage& message);
  // The keyboard focus came or went.
  virtual void FocusChanged(bool focused);
  // The window became the active one or stopped being it.
  virtual void ActiveChanged(bool active);

  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  friend class TControl;
  void AddControl(TControl* control);
  void RemoveControl(TControl* control);
  void RepaintArea(const QRect& area);
  void InvalidateArea(const QRect& area);
  void SurfaceChanged(const TRect& rect);
  void PassMouse(QMouseEvent* event, TMouseMessage::TKind kind, TShiftState extra);
  // A mouse message with where it happened on the screen.
  void DispatchMouse(TMouseMessage message, QPoint screen);
  // True when the message belongs to the window drag.
  bool FollowWindowDrag(const TMouseMessage& message, QPoint screen);
  // Ends the window drag and the control's capture, whose release will not
  // come: the control gets a release outside itself, which clicks nothing.
  void CancelMouse();

  QImage Surface;
  TCanvas WindowCanvas{&Surface};
  QRegion Shape;  // the window's region, empty when it is not cut
  QRegion LostArea;  // what FormPaint must draw again
  bool Painting = false;
  QRegion PaintingRegion;  // what the paint under way brings to the screen
  std::vector<TControl*> ControlList;
  TControl* Capture = nullptr;
  struct TPress {
    TShiftState Button = 0;  // ssLeft, ssRight or ssMiddle
    QPoint Screen;
  };
  TPress LastPress;
  // Armed by BeginWindowDrag; Moving once the pointer has gone the drag distance.
  struct TWindowDrag {
    bool Armed = false;
    bool Moving = false;
    TPress Press;
    QPoint WindowAt;  // the window's place at the press
  };
  TWindowDrag Drag;
};

}  // namespace platform
