/*
 * Checks what happens when a web page cannot be opened. The shell handler is asked for the
 * address, and only when it refuses does the player get one message that names the browser and
 * ends with the address on its own line. The real box lets the player select that address and copy
 * it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <string>
#include <vector>

#include "BrowserFailure.h"
#include "MessageBox.h"
#include "Shell.h"
#include "support/ModalAnswer.h"

namespace {

const std::string Address = "https://games.test/cgi-bin/page.pl?r=a&c=b";

class BrowserFailureTest : public testing::Test {
 protected:
  void SetUp() override {
    // Records each address and answers with Accepts, so each test decides whether the open
    // succeeds.
    platform::SetShellOpenHandler([this](const std::string& url) {
      Opened.push_back(url);
      return Accepts;
    });
  }
  // Both handlers are reset so that later tests reach the real shell and the real message box.
  void TearDown() override {
    platform::SetShellOpenHandler(nullptr);
    platform::SetShowMessageHandler(nullptr);
  }

  std::vector<std::string> Opened;
  bool Accepts = false;
};

TEST_F(BrowserFailureTest, AnAddressNoBrowserOpensIsShownInOneBox) {
  std::vector<std::string> messages;
  platform::SetShowMessageHandler([&](const std::string& text) { messages.push_back(text); });
  platform::OpenWebPage(Address);
  EXPECT_EQ(Opened, std::vector<std::string>{Address});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("browser"), std::string::npos);
  EXPECT_TRUE(messages[0].ends_with("\n" + Address)) << messages[0];

  Accepts = true;
  platform::OpenWebPage(Address);
  EXPECT_EQ(Opened.size(), 2u);
  EXPECT_EQ(messages.size(), 1u);
}

// The real box: the player selects the address and copies it with Ctrl+C.
TEST_F(BrowserFailureTest, TheRealBoxLetsTheAddressBeSelectedAndCopied) {
  // Cleared first, so the final check cannot pass on text left from an earlier copy.
  QApplication::clipboard()->clear();
  QString selected;
  const ModalAnswer<QMessageBox> answer([&](QMessageBox& box) {
    for (QLabel* label : box.findChildren<QLabel*>()) {
      // Only the label that shows the address is selected; the box's other labels are skipped.
      const qsizetype at = label->text().indexOf(QString::fromStdString(Address));
      if (at < 0) continue;
      label->setSelection(static_cast<int>(at), static_cast<int>(Address.size()));
      selected = label->selectedText();
      label->setFocus();
      QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "c");
      QApplication::sendEvent(label, &copy);
    }
    box.accept();
  });
  platform::OpenWebPage(Address);
  EXPECT_EQ(selected.toStdString(), Address);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), Address);
}

}  // namespace
