#include "Help.h"

#include <QPointer>
#include <QUrl>

namespace {
std::string helpFile;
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

void SetHelpFile(const std::string& path) { helpFile = path; }
const std::string& HelpFile() { return helpFile; }

void HelpContents() {
  if (!window) window = new THelpWindow(helpFile);
  window->home();
  window->show();
  window->raise();
  window->activateWindow();
}
