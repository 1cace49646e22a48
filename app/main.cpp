// Dropla: one instance per user, the start-up window, then the main window.
#include <QIcon>
#include <exception>
#include <filesystem>

#include "AppFolder.h"
#include "Application.h"
#include "Fonts.h"
#include "Help.h"
#include "MainWindow.h"
#include "Name.h"
#include "Options.h"
#include "ScoreWindow.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "Title.h"
#include "WaylandCaption.h"
#include "Zazoza.h"

namespace {

// A later start asks this one to show itself, also from the tray.
void ShowRunningInstance(TfmTitle* title) {
  // fmMain is non-null only while the main window exists, so the tray restore takes precedence.
  // Before that point, the start-up dialog is raised instead, if it still exists.
  if (fmMain) {
    fmMain->RestoreFromTray();
  } else if (title) {
    title->raise();
    title->activateWindow();
  }
}

}  // namespace

// The application object is built before any other Qt object. The instance claim comes before any
// window, so a second start exits at once with 0.
int main(int argc, char** argv) {
  platform::UseOwnWaylandCaption();
  platform::TApplication application(argc, argv);
  const QString title = QString::fromStdString(SharedTexts::ProductTitle);
  platform::SingleInstance instance(title);
  if (!instance.Claim()) return 0;
  // A termination signal only sets a flag on the main window, if there is one.
  const platform::TerminationSignals ending([] {
    if (fmMain) fmMain->SessionEnding = true;
  });
  try {
    QApplication::setApplicationName(title);
    QApplication::setWindowIcon(QIcon(":/dropla/Dropla.png"));
    platform::InstallFontSubstitutes();
    // Qt shows HTML: the help file keeps its name with that extension.
    SetHelpFile(platform::ProgramFolder() +
                std::filesystem::path(SharedTexts::HelpFileName).replace_extension(".html").string());

    auto startUp = std::make_unique<TfmTitle>();
    startUp->setWindowTitle(title);
    QObject::connect(&instance, &platform::SingleInstance::Activated,
                     [&startUp] { ShowRunningInstance(startUp.get()); });
    if (startUp->Execute() != 1) return 0;
    startUp.reset();

    TfmMain mainWindow;
    // Each global is set once its window exists. The globals are cleared after closeAllWindows and
    // before these stack objects are destroyed at the end of the try block.
    fmMain = &mainWindow;
    mainWindow.FormCreate();
    TfmScore scoreWindow(&mainWindow);
    fmScore = &scoreWindow;
    TfmOptions options(&mainWindow);
    fmOptions = &options;
    TfmName name(&mainWindow);
    fmName = &name;
    QApplication::exec();
    QApplication::closeAllWindows();
    fmName = nullptr;
    fmOptions = nullptr;
    fmScore = nullptr;
    fmMain = nullptr;
  } catch (...) {
    // An exception of any type reaches the platform handler, and main still returns 0.
    platform::HandleException(std::current_exception());
  }
  return 0;
}
