#pragma once

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <fstream>
#include <string>
#include <vector>

#include "Fonts.h"
#include "MessageBox.h"
#include "Mouse.h"
#include "ScoreTestSupport.h"
#include "Shell.h"

namespace scores::test {

// Widgets need one application object; it lives for the whole run.
inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "score_dialog_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* const app = [] {
    auto* created = new QApplication(argc, argv);
    platform::InstallFontSubstitutes();
    return created;
  }();
  (void)app;
}

// A data folder of its own, every message box, confirmation and browser
// request recorded, and the mouse pointer far from every window.
class DialogTest : public ScoreFolderTest {
 protected:
  void SetUp() override {
    EnsureApplication();
    ScoreFolderTest::SetUp();
    platform::SetShowMessageHandler([this](const std::string& text) { Messages.push_back(text); });
    platform::SetConfirmHandler([this](const std::string& text) {
      Questions.push_back(text);
      return Answer;
    });
    platform::SetShellOpenHandler([this](const std::string& url) {
      Opened.push_back(url);
      return true;
    });
    platform::SetCursorPosSource([] { return TPoint{-10000, -10000}; });
  }
  void TearDown() override {
    platform::SetShowMessageHandler(nullptr);
    platform::SetConfirmHandler(nullptr);
    platform::SetShellOpenHandler(nullptr);
    platform::SetCursorPosSource(nullptr);
    ScoreFolderTest::TearDown();
  }

  std::string IniPath() const { return folder_.path().toStdString() + "/dropla.ini"; }
  void WriteIni(const std::string& content) const {
    if (!content.empty()) std::ofstream(IniPath(), std::ios::binary) << content;
  }

  // A child of a dialog by its name.
  template <typename Widget>
  static Widget* Part(QWidget* dialog, const char* name) {
    auto* widget = dialog->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  // The user picks item index of a list.
  static void Pick(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
  }

  std::vector<std::string> Messages;
  std::vector<std::string> Questions;
  std::vector<std::string> Opened;
  platform::TConfirmAnswer Answer = platform::TConfirmAnswer::Yes;
};

}  // namespace scores::test
