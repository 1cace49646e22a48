#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <functional>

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
  const ModalAnswer<QMessageBox> answer(c.Answer);
  EXPECT_EQ(platform::ConfirmYesNo("Start new game?"), c.Expected);
}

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
  void TearDown() override { QGuiApplication::setApplicationDisplayName({}); }
};

int WidthShown(const std::function<void()>& show) {
  int width = 0;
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
  QMessageBox plain(QMessageBox::Information, caption, QString::fromStdString(text), QMessageBox::Ok);
  const int qtWidth = WidthShown([&plain] { plain.exec(); });
  QFont bold = QApplication::font("QMdiSubWindowTitleBar");
  bold.setBold(true);
  const int needed = QFontMetrics(bold).horizontalAdvance(caption) +
                     5 * plain.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &plain);
  ASSERT_EQ(GetParam().Widens, needed > qtWidth) << "Qt's box is " << qtWidth << " wide, the caption needs " << needed;
  const int width = WidthShown([&text] { platform::ShowMessage(text); });
  if (!GetParam().Widens) {
    EXPECT_EQ(width, qtWidth);
    return;
  }
  EXPECT_GE(width, needed);
  EXPECT_GE(WidthShown([&text] { platform::ShowSelectableMessage(text); }), needed);
  EXPECT_GE(WidthShown([&text] { platform::ConfirmYesNo(text); }), needed);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, MessageBoxWidth,
    testing::Values(CaptionCase{"Short", "Dropla", "Game over! Your score is 1234567", false},
                    CaptionCase{"Long", "Quorvana v2.2 with a caption much longer than its text", "Game over!", true}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
