/*
 * Tests the translation of Qt keys and modifiers into the game's key codes and shift-state bits,
 * and a key-state table fed by SetKeyDown. The table's clock and keyboard reader are injected, so
 * time and the display's keyboard are controlled by each test. The fixture clears the table before
 * and after every test and removes the injected sources afterwards, so no state leaks between
 * tests.
 */
#include <gtest/gtest.h>

#include "Clock.h"
#include "KeyState.h"
#include "Keys.h"

namespace {
using namespace platform;

struct KeyCase {
  int QtKey;
  Qt::KeyboardModifiers Modifiers;
  int VirtualKey;
};

class VirtualKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeys, AreTheGamesCodes) {
  const KeyCase& c = GetParam();
  // On failure, the Qt key is printed in hex so the failing case can be found.
  EXPECT_EQ(VirtualKeyOf(c.QtKey, c.Modifiers), c.VirtualKey) << std::hex << c.QtKey;
}

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Pad = Qt::KeypadModifier;

// The same Qt key with and without KeypadModifier can give different codes (Key_2, Plus, Minus,
// Asterisk), while Key_Enter gives one code either way. Key_unknown maps to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, VirtualKeys,
    testing::Values(KeyCase{Qt::Key_Return, None, 0x0D}, KeyCase{Qt::Key_Enter, Pad, 0x0D},
                    KeyCase{Qt::Key_Enter, None, 0x0D}, KeyCase{Qt::Key_Execute, None, 0x2B},
                    KeyCase{Qt::Key_Space, None, 0x20}, KeyCase{Qt::Key_Down, None, 0x28},
                    KeyCase{Qt::Key_2, Pad, 0x62}, KeyCase{Qt::Key_2, None, 0x32},
                    KeyCase{Qt::Key_8, Pad, 0x68}, KeyCase{Qt::Key_5, Pad, 0x65},
                    KeyCase{Qt::Key_4, Pad, 0x64}, KeyCase{Qt::Key_6, Pad, 0x66},
                    // Without Num Lock the pad sends cursor keys, as the window system did.
                    KeyCase{Qt::Key_Up, Pad, 0x26}, KeyCase{Qt::Key_Clear, Pad, 0x0C},
                    KeyCase{Qt::Key_Plus, Pad, 0x6B}, KeyCase{Qt::Key_Minus, Pad, 0x6D},
                    KeyCase{Qt::Key_Plus, None, 0xBB}, KeyCase{Qt::Key_Minus, None, 0xBD},
                    KeyCase{Qt::Key_Asterisk, Pad, 0x6A}, KeyCase{Qt::Key_Asterisk, None, '8'},
                    KeyCase{Qt::Key_F1, None, 0x70}, KeyCase{Qt::Key_F4, Qt::AltModifier, 0x73},
                    KeyCase{Qt::Key_F12, None, 0x7B}, KeyCase{Qt::Key_P, None, 0x50},
                    KeyCase{Qt::Key_End, None, 0x23}, KeyCase{Qt::Key_Pause, None, 0x13},
                    KeyCase{Qt::Key_Escape, None, 0x1B}, KeyCase{Qt::Key_Tab, None, 0x09},
                    KeyCase{Qt::Key_Backtab, Qt::ShiftModifier, 0x09}, KeyCase{Qt::Key_Shift, None, 0x10},
                    KeyCase{Qt::Key_Alt, None, 0x12}, KeyCase{Qt::Key_unknown, None, 0}));

TEST(ShiftState, HoldsModifiersAndButtons) {
  EXPECT_EQ(ShiftStateOf(Qt::AltModifier | Qt::ShiftModifier), ssAlt | ssShift);
  EXPECT_EQ(ShiftStateOf(Qt::ControlModifier, Qt::LeftButton | Qt::MiddleButton), ssCtrl | ssLeft | ssMiddle);
  // KeypadModifier contributes no bit to the shift state.
  EXPECT_EQ(ShiftStateOf(Qt::KeypadModifier), 0u);
}

// The key state on a clock the test moves, without a keyboard of the display.
class KeyStateFromEvents : public testing::Test {
 protected:
  void SetUp() override {
    ClearKeyState();
    // Ticks come from Now, so tests move time by changing a field instead of waiting.
    SetTickCountSource([this] { return Now; });
  }
  void TearDown() override {
    SetTickCountSource(nullptr);
    // The reader is reset too, because one test installs one and it must not outlive that test.
    SetKeyboardReader(nullptr);
    ClearKeyState();
  }
  // Only the high bit 0x8000 of GetAsyncKeyState's result counts as held.
  static bool Held(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }
  std::uint32_t Now = 5000;
};

TEST_F(KeyStateFromEvents, PressAndReleaseAreSeen) {
  SetKeyDown(VK_F12, true);
  EXPECT_TRUE(Held(VK_F12));
  EXPECT_FALSE(Held(VK_SPACE));
  SetKeyDown(VK_F12, false);
  EXPECT_FALSE(Held(VK_F12));
}

TEST_F(KeyStateFromEvents, AKeyWhoseEventsStopCountsAsReleased) {
  // A wait that processes no events would otherwise never see the release.
  SetKeyDown(VK_F12, true);
  // A press at 5000 still holds at 5999 and is released at 6000, so a key counts as held for at
  // most 1000 ticks after its last press event.
  Now += 999;
  EXPECT_TRUE(Held(VK_F12));
  Now += 1;
  EXPECT_FALSE(Held(VK_F12));
  // A repeated press restarts that time, so the key is held again.
  SetKeyDown(VK_F12, true);  // a repeat
  EXPECT_TRUE(Held(VK_F12));
}

TEST_F(KeyStateFromEvents, ClearingForgetsHeldKeys) {
  SetKeyDown(VK_F12, true);
  SetKeyDown('A', true);
  ClearKeyState();
  EXPECT_FALSE(Held(VK_F12));
  EXPECT_FALSE(Held('A'));
}

TEST_F(KeyStateFromEvents, TheDisplaysKeyboardAnswersWhereItCan) {
  bool f12Down = true;
  // The reader answers only for F12. nullopt hands every other key back to the event table.
  SetKeyboardReader([&](int key) -> std::optional<bool> {
    if (key == VK_F12) return f12Down;
    return std::nullopt;
  });
  EXPECT_TRUE(Held(VK_F12));  // held before any event came
  // While the reader answers, the 1000-tick timeout no longer applies.
  Now += 100000;
  EXPECT_TRUE(Held(VK_F12));
  f12Down = false;
  SetKeyDown(VK_F12, true);
  // The reader's answer wins over a press event from the same moment.
  EXPECT_FALSE(Held(VK_F12));  // released, whatever the events said
  SetKeyDown('A', true);
  EXPECT_TRUE(Held('A'));  // a key it cannot tell: the events answer
}

// -1 and 256 lie just outside the table's range. Pressing them records nothing and does not
// disturb the lookup.
TEST_F(KeyStateFromEvents, CodesOutsideTheTableAreNeverHeld) {
  SetKeyDown(-1, true);
  SetKeyDown(256, true);
  EXPECT_FALSE(Held(-1));
  EXPECT_FALSE(Held(256));
}

}  // namespace
