/*
 * Checks how "description|pattern" filter pairs become Qt name filters, and checks the dialog
 * handler hook, through which tests answer a dialog instead of showing one.
 */
#include <gtest/gtest.h>

#include "FileDialog.h"

namespace {

struct FilterCase {
  std::string Filter, Qt;
};

class FileFilters : public testing::TestWithParam<FilterCase> {};

TEST_P(FileFilters, BecomeQtNameFilters) { EXPECT_EQ(platform::QtFileFilter(GetParam().Filter), GetParam().Qt); }

// A description that already has parentheses is kept as it is. Otherwise the patterns are added in
// parentheses, with ";" turned into spaces. A text with no "|" gives no filter.
INSTANTIATE_TEST_SUITE_P(Cases, FileFilters,
                         testing::Values(FilterCase{"Quorvana (*.odc)|*.odc|All files (*.*)|*.*",
                                                    "Quorvana (*.odc);;All files (*.*)"},
                                         FilterCase{"Pictures|*.png;*.bmp", "Pictures (*.png *.bmp)"},
                                         FilterCase{"Odd|", "Odd ()"}, FilterCase{"", ""},
                                         FilterCase{"No pattern", ""}));

TEST(FileDialog, TheHandlerAnswersAndACancelKeepsTheFileName) {
  std::string seenTitle;
  bool seenSaving = false;
  platform::SetFileDialogHandler([&](const platform::TOpenDialog& dialog) {
    seenTitle = dialog.Title;
    seenSaving = dialog.Saving();
    return std::string(dialog.Saving() ? "/saves/game.odc" : "");
  });
  platform::TSaveDialog save;
  save.Title = "Save";
  EXPECT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName, "/saves/game.odc");
  EXPECT_TRUE(seenSaving);
  platform::TOpenDialog open;
  open.Title = "Open";
  open.FileName = "old.odc";
  // The handler's empty answer counts as a cancel: Execute returns false and the earlier FileName
  // stays.
  EXPECT_FALSE(open.Execute());
  EXPECT_EQ(open.FileName, "old.odc");
  EXPECT_EQ(seenTitle, "Open");
  platform::SetFileDialogHandler(nullptr);
}

}  // namespace
