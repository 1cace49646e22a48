#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "MessageBox.h"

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
  QTimer::singleShot(0, [&c] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      ADD_FAILURE() << "no box";
      return;
    }
    c.Answer(*box);
    if (box->isVisible()) {
      ADD_FAILURE() << "the box stayed open";
      box->done(QMessageBox::Yes);
    }
  });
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

}  // namespace
