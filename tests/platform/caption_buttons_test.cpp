/*
 * Checks which caption buttons CaptionButtonsOf reads from a set of window flags. With
 * CustomizeWindowHint, only the buttons the flags name count; otherwise the window type's default
 * set is used, and any named buttons are added to it. The flags SetBorderIcons gives a dialog read
 * back as the buttons its border icons ask for.
 */
#include <gtest/gtest.h>

#include <QDialog>

#include "BorderIcons.h"
#include "CaptionButtons.h"

namespace {
using namespace platform;

constexpr Qt::WindowFlags Close = Qt::WindowCloseButtonHint;
// The system menu hint is in no expected set, since only the three buttons are compared.
constexpr Qt::WindowFlags All = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

struct FlagsCase {
  const char* Name;
  Qt::WindowFlags Flags;
  Qt::WindowFlags Buttons;
};

class CaptionButtonsTest : public testing::TestWithParam<FlagsCase> {};

// A customised caption shows what it names and nothing more; otherwise a
// window gets Qt's buttons for its type.
TEST_P(CaptionButtonsTest, ShowWhatTheFlagsAskFor) {
  EXPECT_EQ(CaptionButtonsOf(GetParam().Flags), GetParam().Buttons);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, CaptionButtonsTest,
    testing::Values(
        FlagsCase{"CustomisedTitleOnly", Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, {}},
        FlagsCase{"CustomisedClose", Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Close, Close},
        FlagsCase{"CustomisedMinimise", Qt::Window | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint,
                  Qt::WindowMinimizeButtonHint},
        FlagsCase{"PlainDialog", Qt::Dialog, Close},
        FlagsCase{"PlainTool", Qt::Tool, Close},
        FlagsCase{"DialogAddingMaximise", Qt::Dialog | Qt::WindowMaximizeButtonHint,
                  Close | Qt::WindowMaximizeButtonHint},
        FlagsCase{"PlainWindow", Qt::Window, All}),
    [](const auto& info) { return std::string(info.param.Name); });

struct IconsCase {
  const char* Name;
  TBorderIcons Icons;
  Qt::WindowFlags Buttons;
};

class DialogCaptionButtonsTest : public testing::TestWithParam<IconsCase> {};

// The flags a dialog's caption buttons set are read back as exactly those buttons.
TEST_P(DialogCaptionButtonsTest, ShowTheDialogsBorderIcons) {
  QDialog dialog;
  SetBorderIcons(&dialog, GetParam().Icons);
  EXPECT_EQ(CaptionButtonsOf(dialog.windowFlags()), GetParam().Buttons);
}

INSTANTIATE_TEST_SUITE_P(Icons, DialogCaptionButtonsTest,
                         testing::Values(IconsCase{"None", {}, {}}, IconsCase{"SystemMenu", biSystemMenu, Close},
                                         IconsCase{"All", biSystemMenu | biMinimize | biMaximize, All}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
