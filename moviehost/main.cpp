#include <QApplication>
#include <QPointer>
#include <exception>
#include <random>

#include "MainWindow.h"
#include "MessageBox.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "WaylandCaption.h"
#include "ZolmMovie.h"

int main(int argc, char* argv[]) {
  // The player shows a small part of the window a hundred times a second:
  // sent over the X connection, it costs less than shared memory, whose every
  // use waits for the server's answer before the next frame may paint.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  // Qt's own event dispatcher waits for the next frame with less work per
  // wake-up than glib's main loop.
  if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
  platform::UseOwnWaylandCaption();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Zolm");
  QApplication::setApplicationDisplayName("Orbindel");

  platform::SingleInstance instance("Orbindel");
  if (!instance.Claim()) return 0;
  // The end of the session closes the window as the desktop does, which
  // saves the game; only a save that fails then changes the exit status.
  QPointer<TfmMain> running;
  const platform::TerminationSignals ending([&running] {
    if (running) running->SessionEnding = true;
  });
  try {
    TfmMain fmMain(std::make_unique<TZolmMovie>(std::random_device{}()));
    running = &fmMain;
    QObject::connect(&instance, &platform::SingleInstance::Activated, &fmMain, &TfmMain::Restore);
    fmMain.show();
    app.exec();
    if (fmMain.SaveFailedAtEnd()) return 1;
  } catch (const std::exception& error) {
    platform::ShowMessage(error.what());
  }
  return 0;
}
