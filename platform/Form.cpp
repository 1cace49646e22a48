/*
 * Implements the frameless top-level form that draws a canvas image and its windowless controls,
 * and turns Qt's events into overridable handlers. Painting has two stages: LostArea collects what
 * FormPaint must redraw into Surface, then paintEvent copies Surface and paints each visible
 * control over it in list order. DispatchMouse tracks the last press, the capturing control and a
 * window drag started on bare form. CancelMouse sends the capturing control a synthetic release
 * whenever the real one cannot arrive.
 */
#include "Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QToolTip>
#include <QWindow>
#include <algorithm>

#include "DisplayKeyboard.h"
#include "KeyState.h"
#include "WindowSystem.h"

namespace platform {
namespace {
// TRect's Right and Bottom are exclusive, QRect's right() and bottom() inclusive, hence the +1
// below: QRect(0,0,10,10) becomes {0,0,10,10}.
QRect ToQRect(const TRect& r) { return {r.Left, r.Top, r.Width(), r.Height()}; }
TRect ToTRect(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

bool ButtonOf(Qt::MouseButton qt, TMouseButton& button) {
  switch (qt) {
    case Qt::LeftButton: button = TMouseButton::mbLeft; return true;
    case Qt::RightButton: button = TMouseButton::mbRight; return true;
    case Qt::MiddleButton: button = TMouseButton::mbMiddle; return true;
    default: return false;
  }
}

// Gives the button's held-button bit, so a press can be checked later against the buttons still
// down.
TShiftState ButtonState(TMouseButton button) {
  switch (button) {
    case TMouseButton::mbLeft: return ssLeft;
    case TMouseButton::mbRight: return ssRight;
    case TMouseButton::mbMiddle: return ssMiddle;
  }
  return 0;
}

// Picks the button for CancelMouse's release; with neither right nor middle bit it gives left.
TMouseButton ButtonOfState(TShiftState state) {
  if (state & ssRight) return TMouseButton::mbRight;
  if (state & ssMiddle) return TMouseButton::mbMiddle;
  return TMouseButton::mbLeft;
}
}  // namespace

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  // Everything visible comes from the canvas: no background is erased first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (OnWayland()) setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::StrongFocus);
  // Drawing on the canvas paints the changed rectangle at once through RepaintArea.
  WindowCanvas.OnChange = [this](const TRect& rect) { SurfaceChanged(rect); };
  InstallDisplayKeyboard();
}

TForm::~TForm() {
  // Controls that outlive the form detach, so their destructors do not call back into it.
  for (TControl* control : ControlList) control->ParentForm = nullptr;
}

void TForm::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

// At least 1x1; a new size keeps the old image top-left and fills the rest black, then the whole
// client area is lost for FormPaint.
void TForm::SetClientSize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (Surface.width() != width || Surface.height() != height) {
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(Qt::black);
    if (!Surface.isNull()) {
      QPainter painter(&resized);
      painter.drawImage(0, 0, Surface);
    }
    Surface = std::move(resized);
  }
  resize(width, height);
  LostArea = QRegion(0, 0, width, height);
  update();
}

// Shape is kept too, for the translucent path of paintEvent.
void TForm::SetWindowRegion(const QRegion& region) {
  Shape = region;
  if (region.isEmpty())
    clearMask();
  else
    setMask(region);
}

TPoint TForm::ClientToScreen(TPoint point) const {
  const QPoint p = mapToGlobal(QPoint(point.x, point.y));
  return {p.x(), p.y()};
}

TPoint TForm::ScreenToClient(TPoint point) const {
  const QPoint p = mapFromGlobal(QPoint(point.x, point.y));
  return {p.x(), p.y()};
}

void TForm::Invalidate() {
  LostArea = QRegion(rect());
  update();
}

void TForm::Repaint() {
  LostArea = QRegion(rect());
  repaint();
}

// Searches from the end, so the control made last, which paints on top, wins; hidden controls are
// skipped.
TControl* TForm::ControlAtPos(TPoint point) const {
  for (auto it = ControlList.rbegin(); it != ControlList.rend(); ++it) {
    const TRect r = (*it)->BoundsRect();
    if ((*it)->Visible() && point.x >= r.Left && point.x < r.Right && point.y >= r.Top && point.y < r.Bottom)
      return *it;
  }
  return nullptr;
}

void TForm::SetFocus() {
  activateWindow();
  setFocus(Qt::OtherFocusReason);
}

void TForm::Minimize() { showMinimized(); }

void TForm::Restore() { RestoreWindow(*this); }

void TForm::BringToFront() {
  raise();
  activateWindow();
}

// Arms a drag from the last press's screen point and the window's position; nothing moves until
// the pointer travels the drag distance.
void TForm::BeginWindowDrag() {
  Capture = nullptr;
  Drag = {true, false, LastPress, pos()};
}

// For messages made by the program: the screen point comes from mapping the client position.
void TForm::MouseMessage(TMouseMessage message) {
  const TPoint screen = ClientToScreen(message.Pos);
  DispatchMouse(message, {screen.x, screen.y});
}

// Sends the capturing control a release of the last pressed button at (-1,-1), outside every
// control, so it cleans up without a click.
void TForm::CancelMouse() {
  Drag = {};
  if (TControl* control = Capture) {
    TMouseMessage release;
    release.Kind = TMouseMessage::Up;
    release.Button = ButtonOfState(LastPress.Button);
    release.Pos = {-1, -1};
    control->Perform(release);
    Capture = nullptr;
  }
}

// True when the drag used the message. Armed at screen (100,100) with the window at (50,50), a
// move to (110,103) has Manhattan length 13; once that reaches the start distance the window moves
// to (60,53).
bool TForm::FollowWindowDrag(const TMouseMessage& message, QPoint screen) {
  if (!(message.Shift & Drag.Press.Button)) {
    // The button is up: its release went elsewhere.
    Drag = {};
    return message.Kind != TMouseMessage::Down;
  }
  if (message.Kind != TMouseMessage::Move) return true;
  const QPoint way = screen - Drag.Press.Screen;
  if (!Drag.Moving) {
    if (way.manhattanLength() < QGuiApplication::styleHints()->startDragDistance()) return true;
    // Only the compositor can move a window under Wayland; it measures the
    // way from the press. Under X the window moves itself: a window manager's
    // move that reaches it after the release would go on until the next click.
    if (OnWayland()) {
      Drag = {};
      if (QWindow* window = windowHandle()) window->startSystemMove();
      return true;
    }
    Drag.Moving = true;
  }
  move(Drag.WindowAt + way);
  return true;
}

void TForm::DispatchMouse(TMouseMessage message, QPoint screen) {
  // A press of the last press's button again, or with it up: that press's
  // release went elsewhere, and this one starts afresh.
  if (message.Kind == TMouseMessage::Down &&
      (!(message.Shift & LastPress.Button) || ButtonState(message.Button) == LastPress.Button))
    CancelMouse();
  // When FollowWindowDrag answers false, the drag has ended and the new press goes on to normal
  // dispatch.
  if (Drag.Armed && FollowWindowDrag(message, screen)) return;
  // Only a press that reaches dispatch is remembered, with its screen point for a later drag.
  if (message.Kind == TMouseMessage::Down) LastPress = {ButtonState(message.Button), screen};
  // A capturing control gets every message, even outside its bounds; otherwise the topmost visible
  // control under the point.
  TControl* target = Capture ? Capture : ControlAtPos(message.Pos);
  if (!target) {
    // Only presses on bare form reach the form; by default FormMouseDown starts a window drag.
    if (message.Kind == TMouseMessage::Down)
      FormMouseDown(message.Button, message.Shift, message.Pos.x, message.Pos.y);
    return;
  }
  message.Pos = {message.Pos.x - target->Left(), message.Pos.y - target->Top()};
  target->Perform(message);
}

void TForm::FormPaint(const TRect&) {}
void TForm::FormKeyDown(int&, TShiftState) {}
void TForm::FormKeyUp(int&, TShiftState) {}
void TForm::FormMouseDown(TMouseButton, TShiftState, int, int) { BeginWindowDrag(); }
void TForm::FormCloseQuery(bool&) {}
void TForm::FocusChanged(bool) {}
void TForm::ActiveChanged(bool) {}

void TForm::WndKeyDown(const TKeyMessage& message) {
  int key = message.Key;
  FormKeyDown(key, message.Shift);
}

void TForm::WndKeyUp(const TKeyMessage& message) {
  int key = message.Key;
  FormKeyUp(key, message.Shift);
}

// FormPaint runs only when something was lost, given the bounding rectangle of the lost area;
// Painting and PaintingRegion let RepaintArea see what this paint covers.
void TForm::paintEvent(QPaintEvent* event) {
  if (!LostArea.isEmpty()) {
    const QRect clip = LostArea.boundingRect();
    LostArea = QRegion();
    Painting = true;
    PaintingRegion = event->region();
    FormPaint(ToTRect(clip));
    Painting = false;
  }
  QPainter painter(this);
  // Painting clears what lies outside Shape, then clips Surface and the controls to Shape.
  if (testAttribute(Qt::WA_TranslucentBackground) && !Shape.isEmpty()) {
    // The mask does not cut the window here: what lies outside it stays clear.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : event->region().subtracted(Shape)) painter.fillRect(rect, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRegion(Shape);
  }
  for (const QRect& rect : event->region()) painter.drawImage(rect, Surface, rect);
  for (TControl* control : ControlList) {
    const QRect bounds = ToQRect(control->BoundsRect());
    // A control is skipped when it misses the event's bounding rectangle, and the clip keeps its
    // drawing inside its bounds.
    if (!control->Visible() || !bounds.intersects(event->rect())) continue;
    painter.save();
    painter.translate(bounds.topLeft());
    painter.setClipRect(0, 0, bounds.width(), bounds.height(), Qt::IntersectClip);
    control->Paint(painter);
    painter.restore();
  }
}

void TForm::keyPressEvent(QKeyEvent* event) {
  const TKeyMessage message{VirtualKeyOf(event->key(), event->modifiers()),
                            ShiftStateOf(event->modifiers()), event->isAutoRepeat()};
  // The key is marked held before FormKeyDown runs; repeat presses come through here too, flagged
  // in the message.
  SetKeyDown(message.Key, true);
  WndKeyDown(message);
}

void TForm::keyReleaseEvent(QKeyEvent* event) {
  // Qt's own repeats (Wayland) come as release and press pairs: the key is still held.
  if (event->isAutoRepeat()) return;
  const TKeyMessage message{VirtualKeyOf(event->key(), event->modifiers()),
                            ShiftStateOf(event->modifiers()), false};
  SetKeyDown(message.Key, false);
  WndKeyUp(message);
}

void TForm::PassMouse(QMouseEvent* event, TMouseMessage::TKind kind, TShiftState extra) {
  TMouseMessage message;
  message.Kind = kind;
  // Presses and releases of buttons other than left, right and middle are dropped; moves always
  // pass.
  if (kind != TMouseMessage::Move && !ButtonOf(event->button(), message.Button)) return;
  message.Shift = ShiftStateOf(event->modifiers(), event->buttons()) | extra;
  const QPoint pos = event->position().toPoint();
  message.Pos = {pos.x(), pos.y()};
  // The event's own screen position: the window may be on its way under the pointer.
  DispatchMouse(message, event->globalPosition().toPoint());
}

void TForm::mousePressEvent(QMouseEvent* event) { PassMouse(event, TMouseMessage::Down, 0); }
void TForm::mouseDoubleClickEvent(QMouseEvent* event) { PassMouse(event, TMouseMessage::Down, ssDouble); }
void TForm::mouseMoveEvent(QMouseEvent* event) { PassMouse(event, TMouseMessage::Move, 0); }
void TForm::mouseReleaseEvent(QMouseEvent* event) { PassMouse(event, TMouseMessage::Up, 0); }

void TForm::focusInEvent(QFocusEvent*) { FocusChanged(true); }

void TForm::focusOutEvent(QFocusEvent*) {
  // Losing focus forgets the held keys, since their releases go to another window.
  ClearKeyState();
  FocusChanged(false);
}

// Showing loses the whole form, so FormPaint redraws the surface first.
void TForm::showEvent(QShowEvent*) { Invalidate(); }

void TForm::hideEvent(QHideEvent*) {
  ClearKeyState();
  CancelMouse();
}

void TForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    if (!isActiveWindow()) {
      // The release of a press held now goes to the window that took over.
      ClearKeyState();
      CancelMouse();
    }
    ActiveChanged(isActiveWindow());
  } else if (event->type() == QEvent::WindowStateChange) {
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // Coming back from minimised redraws everything.
    if (change->oldState().testFlag(Qt::WindowMinimized) && !isMinimized()) Invalidate();
  }
  QWidget::changeEvent(event);
}

void TForm::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  // FormCloseQuery may clear canClose to keep the window open.
  FormCloseQuery(canClose);
  if (canClose)
    event->accept();
  else
    event->ignore();
}

bool TForm::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const TControl* control = ControlAtPos({help->pos().x(), help->pos().y()});
    // The rectangle lets Qt hide the tooltip once the pointer leaves the control; the event is
    // consumed either way.
    if (control && control->ShowHint && !control->Hint.empty())
      QToolTip::showText(help->globalPos(), QString::fromStdString(control->Hint), this,
                         ToQRect(control->BoundsRect()));
    else
      QToolTip::hideText();
    return true;
  }
  // A modal dialog opened: Qt keeps the mouse's messages, the release too, from the window.
  if (event->type() == QEvent::WindowBlocked) CancelMouse();
  return QWidget::event(event);
}

// Answering false leaves Tab and Backtab to keyPressEvent instead of moving focus.
bool TForm::focusNextPrevChild(bool) { return false; }

void TForm::AddControl(TControl* control) { ControlList.push_back(control); }

// Also drops the control as capture and repaints the area it covered.
void TForm::RemoveControl(TControl* control) {
  std::erase(ControlList, control);
  if (Capture == control) Capture = nullptr;
  if (control->Visible()) InvalidateArea(ToQRect(control->BoundsRect()));
}

void TForm::RepaintArea(const QRect& area) {
  if (Painting) {
    // Drawn during a paint: what this paint does not cover comes with the next.
    if (!QRegion(area).subtracted(PaintingRegion).isEmpty()) update(area);
  } else if (isVisible()) {
    // Outside a paint, a hidden form is not painted; the pixels stay in Surface.
    repaint(area);
  }
}

// Only the screen is updated from Surface; FormPaint does not run, since LostArea is untouched.
void TForm::InvalidateArea(const QRect& area) { update(area); }

void TForm::SurfaceChanged(const TRect& rect) { RepaintArea(ToQRect(rect)); }

}  // namespace platform
