/*
 * Keeps a single help window for the help file set at start. A closed window deletes itself, and
 * the next request builds a new one and shows its contents page.
 */
#include "Help.h"

#include <QKeyEvent>
#include <QPointer>
#include <QUrl>

namespace {
std::string helpFile;
// This guarded pointer becomes null when the window is deleted on close, which makes HelpContents
// build a fresh one.
QPointer<THelpWindow> window;
}  // namespace

THelpWindow::THelpWindow(const std::string& file) {
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle("Dropla help");
  setOpenExternalLinks(true);
  resize(560, 600);
  setSource(QUrl::fromLocalFile(QString::fromStdString(file)));
}

// Esc closes it, as it closes every other window of the game.
void THelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    close();
    return;
  }
  QTextBrowser::keyPressEvent(event);
}

void SetHelpFile(const std::string& path) { helpFile = path; }
const std::string& HelpFile() { return helpFile; }

void HelpContents() {
  if (!window) window = new THelpWindow(helpFile);
  window->home();
  window->show();
  window->raise();
  window->activateWindow();
}
