#pragma once

#include <QTextBrowser>
#include <string>

// Dropla's help: our own HTML text on the games, the keys and the speed
// modes, shown in a small window of its own.
class THelpWindow : public QTextBrowser {
  Q_OBJECT

 public:
  explicit THelpWindow(const std::string& helpFile);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The help file of the application (set once at start).
void SetHelpFile(const std::string& path);
const std::string& HelpFile();
// Shows the help file's contents page, raising the window when it is open.
void HelpContents();
