#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>

#include "BorderIcons.h"

namespace {
using namespace platform;

struct IconsCase {
  const char* Name;
  TBorderIcons Icons;
  TMotifHints Hints;  // flags, functions, decorations
  Qt::WindowFlags Buttons;
};

class BorderIconsTest : public testing::TestWithParam<IconsCase> {};

// Both fields name the buttons: window managers that draw by the decorations
// would otherwise show every button on a caption that should have none.
TEST_P(BorderIconsTest, AskForExactlyTheirButtons) {
  EXPECT_EQ(MotifHintsOf(GetParam().Icons), GetParam().Hints);
  QDialog dialog;
  SetBorderIcons(&dialog, GetParam().Icons);
  constexpr Qt::WindowFlags buttons = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                      Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
  EXPECT_EQ(dialog.windowFlags() & buttons, GetParam().Buttons);
  EXPECT_TRUE(dialog.windowFlags() & Qt::WindowTitleHint);
  EXPECT_EQ(dialog.windowType(), Qt::Dialog);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, BorderIconsTest,
    testing::Values(IconsCase{"None", {}, {0x3, 0x4, 0xA}, {}},
                    IconsCase{"SystemMenu", biSystemMenu, {0x3, 0x24, 0x1A},
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint},
                    IconsCase{"All", biSystemMenu | biMinimize | biMaximize, {0x3, 0x3C, 0x7A},
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                  Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint}),
    [](const auto& info) { return std::string(info.param.Name); });

struct StateCase {
  const char* Name;
  TBorderIcons Icons;
  Qt::WindowState Asked;
  bool Kept;
};

class BorderIconsStateTest : public testing::TestWithParam<StateCase> {};

// A window manager may minimise or maximise a dialog all the same; a modal
// dialog out of sight would leave the game blocked behind it.
TEST_P(BorderIconsStateTest, UndoWhatTheCaptionHasNoButtonFor) {
  QDialog dialog;
  SetBorderIcons(&dialog, GetParam().Icons);
  dialog.show();
  dialog.setWindowState(GetParam().Asked);
  QCoreApplication::processEvents();
  EXPECT_EQ(bool(dialog.windowState() & GetParam().Asked), GetParam().Kept);
  EXPECT_TRUE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    States, BorderIconsStateTest,
    testing::Values(StateCase{"MinimisedWithoutButton", biSystemMenu, Qt::WindowMinimized, false},
                    StateCase{"MaximisedWithoutButton", {}, Qt::WindowMaximized, false},
                    StateCase{"MinimisedWithButton", biSystemMenu | biMinimize, Qt::WindowMinimized, true},
                    StateCase{"MaximisedWithButton", biMaximize, Qt::WindowMaximized, true}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
