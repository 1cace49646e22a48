/*
 * Checks the table that maps board events to sounds. For each event it checks whether there is a
 * file, which file it is, and the NoStop and StopFirst flags. It also checks that SoundsPlay
 * allows sounds only when sound is on and music is off.
 */
#include <gtest/gtest.h>

#include <string>

#include "BoardEventTable.h"

namespace {

// One row of the event table; a null file means SoundOf must give no value for that event.
struct EventCase {
  BoardEvent event;
  const char* file;  // null: silent
  bool noStop, stopFirst;
};

TEST(SoundOf, EachEventsSound) {
  const EventCase cases[] = {
      {beRepaint, nullptr, false, false},          {beLinesCleared, "clear.wav", false, false},
      {beShifted, "move.wav", true, false},        {beMovedDown, "move.wav", true, false},
      {beRotated, "move.wav", true, false},        {beNewPiece, nullptr, false, false},
      {beNewGame, "new.wav", false, true},         {beGameOver, "GameOver.wav", false, true},
      {static_cast<BoardEvent>(1), nullptr, false, false}, {static_cast<BoardEvent>(2), nullptr, false, false},
  };
  for (const EventCase& c : cases) {
    const std::optional<EventSound> sound = SoundOf(c.event);
    // ASSERT leaves the test on a mismatch, so the dereferences below never reach an empty
    // optional; the event number streamed here names the failing row.
    ASSERT_EQ(sound.has_value(), c.file != nullptr) << int(c.event);
    if (!sound) continue;
    EXPECT_EQ(std::string(sound->File), c.file);
    EXPECT_EQ(sound->NoStop, c.noStop) << c.file;
    EXPECT_EQ(sound->StopFirst, c.stopFirst) << c.file;
  }
}

TEST(SoundsPlay, OnlyWithSoundOnAndMusicOff) {
  EXPECT_TRUE(SoundsPlay(true, false));
  EXPECT_FALSE(SoundsPlay(true, true));
  EXPECT_FALSE(SoundsPlay(false, false));
  EXPECT_FALSE(SoundsPlay(false, true));
}

}  // namespace
