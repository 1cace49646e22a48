/*
 * Checks the choice of what the pause overlay shows and what the music gets, and the geometry of
 * the overlay's box and the area erased around it. A user pause comes first, then lost focus
 * unless the window's own modal dialog has it, then loading. Music is paused only in the first two
 * cases.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "PauseOverlay.h"
#include "Zazoza.h"

namespace {

struct OverlayCase {
  const char* name;
  bool paused, focus, modal, loading;
  // Compared by address against the shared strings; nullptr means no overlay.
  const std::string* text;
  MusicSignal music;
};
void PrintTo(const OverlayCase& c, std::ostream* os) { *os << c.name; }

class PauseOverlayTest : public testing::TestWithParam<OverlayCase> {};

TEST_P(PauseOverlayTest, TextAndMusic) {
  const OverlayCase& c = GetParam();
  const OverlayChoice choice = ChoosePauseOverlay(c.paused, c.focus, c.modal, c.loading);
  EXPECT_EQ(choice.Text, c.text);
  EXPECT_EQ(choice.Music, c.music);
}

using namespace SharedTexts;
INSTANTIATE_TEST_SUITE_P(
    Flags, PauseOverlayTest,
    testing::Values(
        OverlayCase{"PausedWinsOverEverything", true, false, false, true, &PausedText, MusicSignal::Pause},
        OverlayCase{"PausedWithFocus", true, true, false, false, &PausedText, MusicSignal::Pause},
        OverlayCase{"FocusLost", false, false, false, false, &ClickToContinueText, MusicSignal::Pause},
        OverlayCase{"FocusLostWinsOverLoading", false, false, false, true, &ClickToContinueText, MusicSignal::Pause},
        OverlayCase{"OwnModalDialog", false, false, true, false, nullptr, MusicSignal::Resume},
        OverlayCase{"Loading", false, true, false, true, &LoadingText, MusicSignal::Resume},
        OverlayCase{"LoadingBehindOwnDialog", false, false, true, true, &LoadingText, MusicSignal::Resume},
        OverlayCase{"Playing", false, true, false, false, nullptr, MusicSignal::Resume}));

TEST(OverlayBox, CentredInTheBoardAreaTruncatingEachHalf) {
  // Width 301 minus 60 halves to 120.5, truncated to 120, so Left is 149 + 120 = 269. Height 433
  // minus 13 halves to 210, so Top is 261. Right and Bottom add the box size.
  EXPECT_EQ(OverlayBox({149, 51, 450, 484}, 60, 13), (TRect{269, 261, 329, 274}));
  EXPECT_EQ(OverlayBox({0, 0, 11, 11}, 4, 3), (TRect{3, 4, 7, 7}));
}

TEST(OverlayEraseRect, FiveAtTheSidesTwoAboveAndBelow) {
  // The sides grow by 5 and the top and bottom by 2: 269 - 5 = 264 and 274 + 2 = 276.
  EXPECT_EQ(OverlayEraseRect({269, 261, 329, 274}), (TRect{264, 259, 334, 276}));
}

}  // namespace
