#include "MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <iostream>

#include "AppFolder.h"
#include "BrowserFailure.h"
#include "FsCommand.h"
#include "IniFile.h"
#include "LogError.h"
#include "MessageBox.h"
#include "Mouse.h"
#include "SaveFile.h"
#include "WindowSystem.h"

namespace {
const std::string SystemSection = "SYSTEM";
const std::string WindowSection = "WINDOW";
const std::string AccelerationKey = "ACCELERATION";
const std::string WidthKey = "WindowWidth";
const std::string HeightKey = "WindowHeight";

constexpr int FeedIntervalMs = 10;

// What the player is told when the save file cannot be written.
std::string SaveFailure() { return "Cannot create file " + SaveFilePath(); }

QRegion RoundedRegion(int width, int height, int corner) {
  QPainterPath path;
  path.addRoundedRect(QRectF(0, 0, width, height), corner / 2.0, corner / 2.0);
  return QRegion(path.toFillPolygon().toPolygon());
}
}  // namespace

std::string IniFileNameFor(const std::string& programPath) {
  return QFileInfo(QString::fromStdString(programPath)).completeBaseName().toStdString() + ".ini";
}

TfmMain::TfmMain(std::unique_ptr<TMovie> movie, std::unique_ptr<TFrameClock> clock)
    : QWidget(nullptr, Qt::FramelessWindowHint),
      sf(new TShockwaveFlash(this, std::move(clock))),
      ShellIniFile(platform::DataFolder() +
                   IniFileNameFor(QCoreApplication::applicationFilePath().toStdString())) {
  if (platform::OnWayland()) setAttribute(Qt::WA_TranslucentBackground);
  setWindowTitle("Vedevara");
  resize(632, 351);
  sf->SetBounds(0, 0, width(), height());
  sf->SetMovie(std::move(movie));
  sf->OnFSCommand = [this](const std::string& command, const std::string&) {
    DispatchFsCommand(*this, command);
  };
  sf->OnURLNotOpened = [](const std::string& url) { platform::ShowBrowserFailure(url); };

  FFeedTimer.setTimerType(Qt::PreciseTimer);
  FFeedTimer.setInterval(FeedIntervalMs);
  connect(&FFeedTimer, &QTimer::timeout, this, &TfmMain::MouseFeedTimerProc);

  // A first start (no settings yet, or hardly any) allows the mouse feed.
  TIniFile ini(ShellIniFile);
  const auto system = ini.ReadSectionValues(SystemSection);
  if (system.empty() || system.front().size() < 3) {
    try {
      ini.WriteString(SystemSection, AccelerationKey, "1");
    } catch (const EIniFileException& error) {
      LogError("TfmMain::TfmMain", error.what());
    }
  }
  FAcceleration = ini.ReadInteger(SystemSection, AccelerationKey, 0);
}

void TfmMain::showEvent(QShowEvent* event) {
  // A restore, from the task bar or by a later start, shows the window again
  // without a new start.
  if (!event->spontaneous() && !Restoring) FormShow();
}

// The player is aligned to the client area, whatever sizes the window.
void TfmMain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  sf->SetBounds(0, 0, width(), height());
}

void TfmMain::FormShow() {
  const TIniFile ini(ShellIniFile);
  const TWindowSize screen = ScreenSize();
  const TWindowSize stored{ini.ReadInteger(WindowSection, WidthKey, screen.Width),
                           ini.ReadInteger(WindowSection, HeightKey, screen.Height)};
  const TWindowSize size = FitWindowSize(stored, screen);
  SetWindowSize(size.Width, size.Height);
  sf->Play();
}

void TfmMain::closeEvent(QCloseEvent* event) {
  if (!ShellClosing && !SaveBeforeClose()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

// The desktop's close and the end of the session would otherwise lose the
// game. Before the movie has its saved state back there is nothing of this run
// to keep, and the file still holds the game that the next start resumes.
bool TfmMain::SaveBeforeClose() {
  if (MovieClosing || !StateLoaded) return true;
  sf->TCallLabel(StartLabelTarget(), SaveLabel);
  if (StoreState()) return true;
  if (!SessionEnding) {
    platform::ShowMessage(SaveFailure());
    return false;
  }
  // Nobody may be there to answer a box: the program ends all the same.
  std::cerr << SaveFailure() << std::endl;
  FSaveFailedAtEnd = true;
  return true;
}

void TfmMain::FormClose() {
  ShellClosing = true;
  FFeedTimer.stop();
  sf->StopPlay();
  sf->Stop();
}

QRect TfmMain::ScreenGeometry() const { return screen()->geometry(); }

TWindowSize TfmMain::ScreenSize() const {
  const QRect screen = ScreenGeometry();
  return {screen.width(), screen.height()};
}

void TfmMain::SetWindowSize(int width, int height) {
  // Hidden meanwhile, so the player does not repaint at every step.
  sf->DoObjectVerb(TShockwaveFlash::VerbHide);
  const QRect screen = ScreenGeometry();
  setGeometry(screen.x() + (screen.width() - width) / 2, screen.y() + (screen.height() - height) / 2,
              width, height);
  const QRegion shape = RoundedRegion(width, height, CornerSize(width));
  setMask(shape);
  sf->SetBounds(0, 0, width, height);
  // Where the window's mask only limits the mouse (Wayland), the player cut
  // to the same shape leaves the corners of the clear window unpainted.
  sf->setMask(shape);
  sf->DoObjectVerb(TShockwaveFlash::VerbShow);
  sf->setFocus();
}

void TfmMain::LoadState() {
  StateLoaded = true;
  const auto file = ReadSaveFile(SaveFilePath());
  if (!file) return;
  const auto values = DecodeSaveFile(*file);
  if (!values) return;
  for (int k = 0; k < SavedVariableCount; ++k) sf->SetVariable(SavedVariableName(k), (*values)[k]);
}

bool TfmMain::SaveState() {
  if (StoreState()) return true;
  platform::ShowMessage(SaveFailure());
  return false;
}

bool TfmMain::StoreState() {
  SavedValues values;
  for (int k = 0; k < SavedVariableCount; ++k) values[k] = sf->GetVariable(SavedVariableName(k));
  if (!WriteSaveFile(SaveFilePath(), EncodeSaveFile(values))) return false;
  try {
    TIniFile ini(ShellIniFile);
    ini.WriteInteger(WindowSection, WidthKey, width());
    ini.WriteInteger(WindowSection, HeightKey, height());
  } catch (const EIniFileException& error) {
    LogError("TfmMain::SaveState", error.what());
  }
  return true;
}

void TfmMain::CallLabel(const std::string& target, const std::string& label) { sf->TCallLabel(target, label); }

void TfmMain::Minimize() { showMinimized(); }

void TfmMain::Close() {
  MovieClosing = true;
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TfmMain::Restore() {
  {
    const QScopedValueRollback restoring(Restoring, true);
    platform::RestoreWindow(*this);
  }
  raise();
  activateWindow();
}

void TfmMain::FormMouseDown() {
  // Wayland lets only the compositor move a window: it follows the pointer
  // itself until the button is released.
  if (platform::OnWayland()) {
    if (QWindow* window = windowHandle()) window->startSystemMove();
    return;
  }
  const TPoint cursor = platform::GetCursorPos();
  FDragX = cursor.x;
  FDragY = cursor.y;
  FDragging = true;
}

void TfmMain::FormMouseMove() {
  if (!FDragging) return;
  FDragging = platform::IsLeftButtonDown();
  if (!FDragging) return;
  const TPoint cursor = platform::GetCursorPos();
  if (cursor.x != FDragX || cursor.y != FDragY) move(x() + cursor.x - FDragX, y() + cursor.y - FDragY);
  FDragX = cursor.x;
  FDragY = cursor.y;
}

void TfmMain::FormMouseUp() { FDragging = false; }

void TfmMain::StartMouseFeed() { FFeedTimer.start(); }

void TfmMain::StopMouseFeed() { FFeedTimer.stop(); }

void TfmMain::MouseFeedTimerProc() {
  if (ShellClosing) return;
  const TPoint cursor = platform::GetCursorPos();
  sf->MouseMove(QPoint(cursor.x - x(), cursor.y - y()));
}
