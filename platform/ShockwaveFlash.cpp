#include "ShockwaveFlash.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <exception>

#include "LogError.h"
#include "Mouse.h"

namespace {
// The bands around the stage, and the whole player while it has no movie.
const QColor Backdrop(0x1c, 0x25, 0x38);

// A point that has left rect: itself, or the nearest point just outside. The
// window system may still place the pointer inside when the player has gone
// from under it (a window over it, or a shrink not yet laid out).
QPoint JustOutside(const QRect& rect, QPoint at) {
  if (!rect.contains(at)) return at;
  const int left = at.x() - rect.left(), right = rect.right() - at.x();
  const int top = at.y() - rect.top(), bottom = rect.bottom() - at.y();
  const int nearest = std::min({left, right, top, bottom});
  if (nearest == left) return {rect.left() - 1, at.y()};
  if (nearest == right) return {rect.right() + 1, at.y()};
  if (nearest == top) return {at.x(), rect.top() - 1};
  return {at.x(), rect.bottom() + 1};
}
}  // namespace

TShockwaveFlash::TShockwaveFlash(QWidget* parent, std::unique_ptr<TFrameClock> clock)
    : QWidget(parent), Clock(clock ? std::move(clock) : std::make_unique<TTimerFrameClock>()) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
}

TShockwaveFlash::~TShockwaveFlash() = default;

void TShockwaveFlash::SetMovie(std::unique_ptr<TMovie> movie) {
  Stop();
  FMovie = std::move(movie);
  if (FMovie) {
    FMovie->PostFSCommand = [this](const std::string& command, const std::string& args) {
      Requests.push_back({TRequest::Command, command, args});
    };
    FMovie->PostCallLabel = [this](const std::string& target, const std::string& label) {
      Requests.push_back({TRequest::CallLabel, target, label});
    };
    FMovie->PostURLNotOpened = [this](const std::string& url) {
      Requests.push_back({TRequest::URLNotOpened, url, {}});
    };
  }
  update();
}

void TShockwaveFlash::Play() {
  if (!FMovie || Playing) return;
  Playing = true;
  Asleep = false;
  StartClock();
}

void TShockwaveFlash::StopPlay() {
  Clock->Stop();
  Playing = false;
  Asleep = false;
}

void TShockwaveFlash::WakeUp() {
  if (!Asleep) return;
  Asleep = false;
  StartClock();
}

void TShockwaveFlash::AnswerInput() {
  WakeUp();
  if (Playing) Clock->Hasten();
}

void TShockwaveFlash::StartClock() {
  Clock->Start(FMovie->FrameRate(), [this](int most) { return StepFrames(most); });
}

void TShockwaveFlash::Stop() {
  StopPlay();
  Requests.clear();
}

std::string TShockwaveFlash::GetVariable(const std::string& name) const {
  return FMovie ? FMovie->GetVariable(name) : std::string();
}

void TShockwaveFlash::SetVariable(const std::string& name, const std::string& value) {
  if (!FMovie) return;
  WakeUp();
  FMovie->SetVariable(name, value);
}

void TShockwaveFlash::TCallLabel(const std::string& target, const std::string& label) {
  if (!FMovie) return;
  WakeUp();
  RunMovieActions([&] { FMovie->RunLabel(target, label); });
}

void TShockwaveFlash::DoObjectVerb(int verb) {
  if (verb == VerbShow) show();
  if (verb == VerbHide) hide();
}

void TShockwaveFlash::SetBounds(int left, int top, int width, int height) {
  setGeometry(left, top, width, height);
}

void TShockwaveFlash::MouseDown(QPoint at) {
  if (!FMovie) return;
  AnswerInput();
  RunMovieActions([&] { FMovie->MouseDown(ToStage(at)); });
}

void TShockwaveFlash::MouseMove(QPoint at) {
  if (!FMovie) return;
  AnswerInput();
  RunMovieActions([&] { FMovie->MouseMove(ToStage(at)); });
}

void TShockwaveFlash::MouseUp(QPoint at) {
  if (!FMovie) return;
  AnswerInput();
  RunMovieActions([&] { FMovie->MouseUp(ToStage(at)); });
}

void TShockwaveFlash::MouseDoubleClick(QPoint at) {
  if (!FMovie) return;
  AnswerInput();
  RunMovieActions([&] { FMovie->MouseDoubleClick(ToStage(at)); });
}

void TShockwaveFlash::KeyDown(QKeyCombination key, const std::string& text) {
  if (!FMovie) return;
  AnswerInput();
  RunMovieActions([&] { FMovie->KeyDown(key, text); });
}

QPointF TShockwaveFlash::ToStage(QPoint at) const { return StageTransform().inverted().map(QPointF(at)); }

QTransform TShockwaveFlash::StageTransform() const {
  if (!FMovie || FMovie->StageSize().isEmpty()) return {};
  const QSizeF stage = FMovie->StageSize();
  const double scale = std::min(width() / stage.width(), height() / stage.height());
  const double left = (width() - stage.width() * scale) / 2;
  const double top = (height() - stage.height() * scale) / 2;
  return QTransform::fromTranslate(left, top).scale(scale, scale);
}

int TShockwaveFlash::StepFrames(int most) {
  // A tick that comes while the movie or the host is still busy (a message box
  // of the host, say) is skipped: frames never nest.
  if (!FMovie || ActionDepth > 0 || Delivering) return 1;
  // While the movie waits for the player, a frame that shows nothing new is
  // followed at once by the next one, so that a waiting movie wakes the
  // player only when a picture changes. Every other frame keeps its time.
  int ran = 0;
  bool shown = false;
  while (ran < most && !shown) {
    shown = RunMovieActions([&] { FMovie->AdvanceFrame(); }, TShow::Now);
    ++ran;
    if (Playing && FMovie->Idle()) {
      Clock->Stop();
      Asleep = true;
    }
    if (!Playing || Asleep || !FMovie->WaitsForPlayer()) break;
  }
  return ran;
}

bool TShockwaveFlash::RunMovieActions(const std::function<void()>& actions, TShow show) {
  ++ActionDepth;
  try {
    actions();
  } catch (const std::exception& error) {
    LogError("TShockwaveFlash::RunMovieActions", error.what());
  }
  --ActionDepth;
  if (ActionDepth > 0) return false;
  const bool repainted = RepaintChanged(show);
  const bool delivered = !Requests.empty();
  DeliverRequests();
  return repainted || delivered;
}

bool TShockwaveFlash::RepaintChanged(TShow show) {
  const QRegion changed = FMovie->TakeChangedRegion();
  if (changed.isEmpty()) return false;
  const QTransform stage = StageTransform();
  QRegion area;
  // A pixel that a stage unit only partly covers is repainted too.
  for (const QRect& rect : changed) area |= stage.mapRect(QRectF(rect)).toAlignedRect().adjusted(-1, -1, 1, 1);
  // Painting a frame at its tick spares the event loop a round of its own.
  if (show == TShow::Now)
    repaint(area);
  else
    update(area);
  return true;
}

void TShockwaveFlash::DeliverRequests() {
  if (Delivering) return;
  Delivering = true;
  while (!Requests.empty()) {
    const TRequest request = std::move(Requests.front());
    Requests.pop_front();
    try {
      switch (request.Kind) {
        case TRequest::CallLabel: TCallLabel(request.First, request.Second); break;
        case TRequest::Command:
          if (OnFSCommand) OnFSCommand(request.First, request.Second);
          break;
        case TRequest::URLNotOpened:
          if (OnURLNotOpened) OnURLNotOpened(request.First);
          break;
      }
    } catch (const std::exception& error) {
      LogError("TShockwaveFlash::DeliverRequests", error.what());
    }
  }
  Delivering = false;
}

void TShockwaveFlash::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The movie learns from the clip which part of the stage is being repainted.
  painter.setClipRegion(event->region());
  painter.fillRect(rect(), Backdrop);
  if (!FMovie) return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(StageTransform());
  painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(FMovie->StageSize())), Qt::IntersectClip);
  FMovie->Paint(painter);
}

void TShockwaveFlash::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) MouseDown(event->position().toPoint());
}

void TShockwaveFlash::mouseMoveEvent(QMouseEvent* event) { MouseMove(event->position().toPoint()); }

void TShockwaveFlash::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) MouseUp(event->position().toPoint());
}

void TShockwaveFlash::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) MouseDoubleClick(event->position().toPoint());
}

void TShockwaveFlash::keyPressEvent(QKeyEvent* event) {
  KeyDown(event->keyCombination(), event->text().toStdString());
}

void TShockwaveFlash::leaveEvent(QEvent* event) {
  const TPoint cursor = platform::GetCursorPos();
  MouseMove(JustOutside(rect(), mapFromGlobal(QPoint(cursor.x, cursor.y))));
  QWidget::leaveEvent(event);
}

void TShockwaveFlash::enterEvent(QEnterEvent* event) {
  MouseMove(event->position().toPoint());
  QWidget::enterEvent(event);
}
