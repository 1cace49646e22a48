/*
 * Checks the key table that maps a key code and four state flags (Alt held, game over, paused,
 * tournament) to a command, and the separate rule for which drop keys send the piece straight to
 * the bottom. Each KeyCase row calls KeyCommandOf once. Together the rows fix the order in which
 * the table's entries are tried: a state entry that matches first hides any later entry for the
 * same key.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "KeyTable.h"

namespace {

// One table probe: the key code, the four flags in KeyCommandOf's argument order, and the command
// it must yield. The name labels the case in test output.
struct KeyCase {
  const char* name;
  int key;
  bool alt, over, paused, tournament;
  KeyCommand expected;
};
// Makes gtest print the case's name, rather than a dump of the struct's bytes, when a row fails.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyTableTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTableTest, FirstMatchingRowDecides) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(KeyCommandOf(c.key, c.alt, c.over, c.paused, c.tournament), c.expected);
}

// Raw key code for the Shift row below. After the game it yields AskNewGame, like the arrow keys.
constexpr int Shift = 0x10;

// The game-over entries come before the pause keys, so P after the game yields AskNewGame rather
// than Pause. The paused entries come before the movement keys, so arrows, Space and Escape do
// nothing while paused. Escape swaps the piece only when the game is neither paused nor a
// tournament, while NumpadMinus still slows the game with the tournament flag set.
INSTANTIATE_TEST_SUITE_P(
    Rows, KeyTableTest,
    testing::Values(
        KeyCase{"F1Help", vk::F1, false, true, true, false, KeyCommand::Help},
        KeyCase{"F2New", vk::F2, false, true, false, false, KeyCommand::NewGame},
        KeyCase{"F3Options", vk::F3, false, false, true, false, KeyCommand::Options},
        KeyCase{"F4Scores", vk::F4, false, false, false, false, KeyCommand::ScoreTable},
        KeyCase{"AltF4DuringAGameDoesNothing", vk::F4, true, false, false, false, KeyCommand::None},
        KeyCase{"AltF4AfterTheGameOffersANewOne", vk::F4, true, true, false, false, KeyCommand::AskNewGame},
        KeyCase{"F5Sound", vk::F5, false, false, false, false, KeyCommand::Sound},
        KeyCase{"F9Hide", vk::F9, false, true, false, false, KeyCommand::Hide},
        KeyCase{"F10Close", vk::F10, false, true, true, false, KeyCommand::Close},
        KeyCase{"ShiftAfterTheGame", Shift, false, true, false, false, KeyCommand::AskNewGame},
        KeyCase{"ArrowAfterTheGame", vk::Left, false, true, false, false, KeyCommand::AskNewGame},
        KeyCase{"PauseKeyAfterTheGameAsksFirst", vk::P, false, true, true, false, KeyCommand::AskNewGame},
        KeyCase{"P", vk::P, false, false, false, false, KeyCommand::Pause},
        KeyCase{"EndResumes", vk::End, false, false, true, false, KeyCommand::Pause},
        KeyCase{"PauseKey", vk::Pause, false, false, false, false, KeyCommand::Pause},
        KeyCase{"ArrowWhilePaused", vk::Left, false, false, true, false, KeyCommand::None},
        KeyCase{"DropWhilePaused", vk::Space, false, false, true, false, KeyCommand::None},
        KeyCase{"EscWhilePaused", vk::Escape, false, false, true, false, KeyCommand::None},
        KeyCase{"EscSwapsInTraining", vk::Escape, false, false, false, false, KeyCommand::SwapPiece},
        KeyCase{"EscInATournament", vk::Escape, false, false, false, true, KeyCommand::None},
        KeyCase{"Up", vk::Up, false, false, false, false, KeyCommand::Rotate},
        KeyCase{"Numpad8", vk::Numpad8, false, false, false, false, KeyCommand::Rotate},
        KeyCase{"Numpad5", vk::Numpad5, false, false, false, false, KeyCommand::Rotate},
        KeyCase{"Left", vk::Left, false, false, false, false, KeyCommand::Left},
        KeyCase{"Numpad4", vk::Numpad4, false, false, false, false, KeyCommand::Left},
        KeyCase{"Right", vk::Right, false, false, false, false, KeyCommand::Right},
        KeyCase{"Numpad6", vk::Numpad6, false, false, false, false, KeyCommand::Right},
        KeyCase{"NumpadMinus", vk::Subtract, false, false, false, true, KeyCommand::Slower},
        KeyCase{"NumpadPlus", vk::Add, false, false, false, false, KeyCommand::Faster},
        KeyCase{"Down", vk::Down, false, false, false, false, KeyCommand::Drop},
        KeyCase{"Numpad2", vk::Numpad2, false, false, false, false, KeyCommand::Drop},
        KeyCase{"Space", vk::Space, false, false, false, false, KeyCommand::Drop},
        KeyCase{"Enter", vk::Enter, false, false, false, false, KeyCommand::Drop},
        KeyCase{"Execute", vk::Execute, false, false, false, false, KeyCommand::Drop},
        KeyCase{"AnyOtherKey", 'A', false, false, false, false, KeyCommand::None}));

// The expected answer of DropsToBottom for one key, in or out of one-touch mode. Down and Numpad2
// reach the bottom only with oneTouch set, while Space, Enter and Execute do so either way.
struct DropCase {
  int key;
  bool oneTouch, toBottom;
};

TEST(DropsToBottom, DownAndNumpad2OnlyInOneTouchMode) {
  for (const DropCase& c : {DropCase{vk::Down, false, false}, DropCase{vk::Numpad2, false, false},
                            DropCase{vk::Down, true, true}, DropCase{vk::Numpad2, true, true},
                            DropCase{vk::Space, false, true}, DropCase{vk::Enter, false, true},
                            DropCase{vk::Execute, false, true}})
    EXPECT_EQ(DropsToBottom(c.key, c.oneTouch), c.toBottom) << c.key << " " << c.oneTouch;
}

}  // namespace
