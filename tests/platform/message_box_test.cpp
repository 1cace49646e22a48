/*
 * Tests the platform's message and confirm boxes against real QMessageBox instances. ModalAnswer
 * acts on the box that each call opens, which lets the modal calls return inside a test. The tests
 * check that only Yes or No buttons give those answers, that a long application caption widens the
 * box, and that a held key's repeats cannot answer a box until the key has been let go and pressed
 * afresh.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <functional>
#include <set>

#include "KeyState.h"
#include "Keys.h"
#include "MessageBox.h"
#include "support/ModalAnswer.h"

namespace {
using platform::TConfirmAnswer;

// The real box, not the seam: Qt's own box takes No for its escape button.
struct ConfirmCase {
  const char* Name;
  std::function<void(QMessageBox&)> Answer;
  TConfirmAnswer Expected;
};

class RealConfirmBox : public testing::TestWithParam<ConfirmCase> {};

void PressEscape(QMessageBox& box) {
  // As a real key press: to the focused button, which passes it on to the box.
  QWidget* target = box.focusWidget() ? box.focusWidget() : &box;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

TEST_P(RealConfirmBox, OnlyItsButtonsAnswerYesOrNo) {
  const ConfirmCase& c = GetParam();
  // The answer object stays alive across ConfirmYesNo, so the callback in c.Answer is what answers
  // the box that call opens.
  const ModalAnswer<QMessageBox> answer(c.Answer);
  EXPECT_EQ(platform::ConfirmYesNo("Start new game?"), c.Expected);
}

// Closing, rejecting and Escape all give Closed, while No comes only from clicking the No button.
INSTANTIATE_TEST_SUITE_P(
    Answers, RealConfirmBox,
    testing::Values(ConfirmCase{"CloseBox", [](QMessageBox& box) { box.close(); }, TConfirmAnswer::Closed},
                    ConfirmCase{"Reject", [](QMessageBox& box) { box.reject(); }, TConfirmAnswer::Closed},
                    ConfirmCase{"Escape", PressEscape, TConfirmAnswer::Closed},
                    ConfirmCase{"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); },
                                TConfirmAnswer::No},
                    ConfirmCase{"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); },
                                TConfirmAnswer::Yes}),
    [](const auto& info) { return std::string(info.param.Name); });

// The caption is the application's title, which the window manager cuts to
// the box's width: the box is as wide as the caption in bold and five title
// bars' heights beside it (icon, buttons, gaps), or as Qt sizes it for its
// text where that is wider.
struct CaptionCase {
  const char* Name;
  const char* Caption;
  const char* Text;
  bool Widens;
};

class MessageBoxWidth : public testing::TestWithParam<CaptionCase> {
 protected:
  // Clears the display name so a caption set here does not reach later tests.
  void TearDown() override { QGuiApplication::setApplicationDisplayName({}); }
};

int WidthShown(const std::function<void()>& show) {
  int width = 0;
  // Records the width and then closes the box so that `show` returns.
  const ModalAnswer<QMessageBox> answer([&width](QMessageBox& box) {
    width = box.width();
    box.close();
  });
  show();
  return width;
}

TEST_P(MessageBoxWidth, HoldsTheCaptionBesideTheTitleBarButtons) {
  const QString caption = GetParam().Caption;
  const std::string text = GetParam().Text;
  QGuiApplication::setApplicationDisplayName(caption);
  // A plain Qt box with the same caption and text gives the width Qt picks by itself.
  QMessageBox plain(QMessageBox::Information, caption, QString::fromStdString(text), QMessageBox::Ok);
  const int qtWidth = WidthShown([&plain] { plain.exec(); });
  QFont bold = QApplication::font("QMdiSubWindowTitleBar");
  bold.setBold(true);
  const int needed = QFontMetrics(bold).horizontalAdvance(caption) +
                     5 * plain.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &plain);
  // Confirms each case really does or does not need widening on this style and font, so the checks
  // that follow test what the case name claims.
  ASSERT_EQ(GetParam().Widens, needed > qtWidth) << "Qt's box is " << qtWidth << " wide, the caption needs " << needed;
  const int width = WidthShown([&text] { platform::ShowMessage(text); });
  if (!GetParam().Widens) {
    // When the caption fits, the platform box must keep exactly Qt's width.
    EXPECT_EQ(width, qtWidth);
    return;
  }
  EXPECT_GE(width, needed);
  // The selectable message and the confirm box must widen as well, not only ShowMessage.
  EXPECT_GE(WidthShown([&text] { platform::ShowSelectableMessage(text); }), needed);
  EXPECT_GE(WidthShown([&text] { platform::ConfirmYesNo(text); }), needed);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, MessageBoxWidth,
    testing::Values(CaptionCase{"Short", "Dropla", "Game over! Your score is 1234567", false},
                    CaptionCase{"Long", "Quorvana v2.2 with a caption much longer than its text", "Game over!", true}),
    [](const auto& info) { return std::string(info.param.Name); });

// A drop key held through the game's last landing goes on repeating into the
// box that opens then. The display flags its repeats, sends them as releases
// and fresh presses, or as presses alone.
struct RepeatCase {
  const char* Name;
  bool Flagged;
  bool Releases;
};

class HeldKeyInBox : public testing::TestWithParam<RepeatCase> {
 protected:
  void TearDown() override { platform::SetKeyStateSource(nullptr); }
};

TEST_P(HeldKeyInBox, ItsRepeatsAnswerNothingUntilItIsLetGo) {
  const RepeatCase& c = GetParam();
  std::set<int> held;
  // Reports 0x8000 for keys in `held` and 0 otherwise, so the boxes see Space and Return as still
  // held down.
  platform::SetKeyStateSource([&held](int key) -> std::int16_t { return held.contains(key) ? 0x8000 : 0; });
  const auto repeatInto = [&c, &held](bool& stayed) {
    // The zero-delay timer fires once the modal loop of the next `show()` runs, and by then the
    // box is the active modal widget.
    QTimer::singleShot(0, [&c, &held, &stayed] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) {
        ADD_FAILURE() << "no box";
        return;
      }
      // Keys go to the focused button.
      box->activateWindow();
      // Processing events after activation lets focus settle on a button before keys are sent.
      QCoreApplication::processEvents();
      QWidget* target = box->focusWidget();
      if (!target) {
        ADD_FAILURE() << "no focused button";
        box->close();
        return;
      }
      // Five rounds of Space and Return repeats, each preceded by a release when the case says the
      // display sends releases, with the repeat flag set only in the Flagged case.
      for (int i = 0; i < 5; ++i)
        for (const auto& [key, text] : {std::pair{Qt::Key_Space, " "}, std::pair{Qt::Key_Return, "\r"}}) {
          if (c.Releases) {
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text, c.Flagged);
            QApplication::sendEvent(target, &release);
          }
          QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, c.Flagged);
          QApplication::sendEvent(target, &press);
        }
      // The box still showing after the repeats is the outcome the test checks.
      stayed = box->isVisible();
      if (!stayed) return;
      // Emptying `held` models letting the keys go, after which a fresh Space press and release
      // must press the focused button and close the box.
      held.clear();
      for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent fresh(type, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(target, &fresh);
      }
      if (box->isVisible()) {
        ADD_FAILURE() << "let go, Space does not press the button";
        box->close();
      }
    });
  };
  const std::function<void()> boxes[] = {[] { platform::ShowMessage("Game is over!"); },
                                         [] { platform::ConfirmYesNo("Start new game?"); }};
  for (const auto& show : boxes) {
    // Reset on each pass, because the previous box's callback emptied `held`.
    held = {platform::VK_SPACE, platform::VK_RETURN};
    bool stayed = false;
    repeatInto(stayed);
    show();
    EXPECT_TRUE(stayed) << "a repeat answered the box";
  }
}

INSTANTIATE_TEST_SUITE_P(Repeats, HeldKeyInBox,
                         testing::Values(RepeatCase{"Flagged", true, true},
                                         RepeatCase{"AsReleasesAndFreshPresses", false, true},
                                         RepeatCase{"AsPressesAlone", false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
