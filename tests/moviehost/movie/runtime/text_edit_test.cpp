/*
 * Checks EditText, which applies one key press to a text and its selection. Each case gives the
 * starting edit, the key combination, the text that key typed and a character limit. The loop
 * compares the returned text and both selection ends, and SCOPED_TRACE tags any failure with the
 * case's reason.
 */
#include <gtest/gtest.h>

#include "TextEdit.h"

namespace {

struct EditCase {
  const char* Why;
  TTextEdit Before;
  QKeyCombination Key;
  // UTF-8, converted with QString::fromUtf8 before the call; the Ctrl cases pass the control
  // character their key produces, which types nothing.
  const char* Typed;
  // 0 in every case but one; with 5, replacing "l" (1 to 2) in "Alice" leaves four characters, so
  // only the "x" of "xyz" fits, giving "Axice" with the caret at 2.
  int MaxChars;
  TTextEdit After;
};

// "\U0001F600" is one character of two UTF-16 units.
const EditCase Cases[] = {
    {"Ctrl+A selects all", {"Alice", 5, 5}, Qt::CTRL | Qt::Key_A, "\x01", 0, {"Alice", 0, 5}},
    {"typing replaces the selection", {"Alice", 0, 5}, Qt::Key_Z, "Zed", 0, {"Zed", 3, 3}},
    {"typing replaces a selection made leftwards", {"Alice", 4, 1}, Qt::Key_X, "x", 0, {"Axe", 2, 2}},
    {"Backspace takes the selection", {"Alice", 1, 4}, Qt::Key_Backspace, "", 0, {"Ae", 1, 1}},
    {"Delete takes the selection", {"Alice", 4, 1}, Qt::Key_Delete, "", 0, {"Ae", 1, 1}},
    {"Backspace without a selection", {"Alice", 3, 3}, Qt::Key_Backspace, "", 0, {"Alce", 2, 2}},
    {"Shift+Home selects to the start", {"Alice", 3, 3}, Qt::SHIFT | Qt::Key_Home, "", 0, {"Alice", 3, 0}},
    {"Shift+End selects to the end", {"Alice", 1, 1}, Qt::SHIFT | Qt::Key_End, "", 0, {"Alice", 1, 5}},
    {"Shift+Left extends", {"Alice", 3, 2}, Qt::SHIFT | Qt::Key_Left, "", 0, {"Alice", 3, 1}},
    {"Shift+Right shrinks a leftward selection", {"Alice", 3, 1}, Qt::SHIFT | Qt::Key_Right, "", 0, {"Alice", 3, 2}},
    {"Shift+Left stops at the start", {"Alice", 2, 0}, Qt::SHIFT | Qt::Key_Left, "", 0, {"Alice", 2, 0}},
    {"Left closes a selection at its start", {"Alice", 1, 4}, Qt::Key_Left, "", 0, {"Alice", 1, 1}},
    {"Right closes a selection at its end", {"Alice", 4, 1}, Qt::Key_Right, "", 0, {"Alice", 4, 4}},
    {"Home without Shift leaves no selection", {"Alice", 1, 4}, Qt::Key_Home, "", 0, {"Alice", 0, 0}},
    {"a selection replaced within the limit", {"Alice", 1, 2}, Qt::Key_X, "xyz", 5, {"Axice", 2, 2}},
    {"a key that types nothing keeps the selection", {"Alice", 0, 5}, Qt::CTRL | Qt::Key_B, "\x02", 0,
     {"Alice", 0, 5}},
    {"Shift+Left takes a surrogate pair whole", {"a\U0001F600", 3, 3}, Qt::SHIFT | Qt::Key_Left, "", 0,
     {"a\U0001F600", 3, 1}},
    {"a selection beyond the text is cut to it", {"Al", 9, 7}, Qt::Key_Backspace, "", 0, {"A", 1, 1}},
};

TEST(TextEditTest, KeysEditTheTextAndTheSelection) {
  // Positions count UTF-16 units: "a" plus the emoji is 3 long, so Shift+Left moves the caret from
  // 3 to 1. In the last case, 9 and 7 are cut to the 2 units of "Al" before Backspace removes "l".
  for (const EditCase& k : Cases) {
    SCOPED_TRACE(k.Why);
    const TTextEdit after = EditText(k.Before, k.Key, QString::fromUtf8(k.Typed), k.MaxChars);
    EXPECT_EQ(after.Text.toStdString(), k.After.Text.toStdString());
    EXPECT_EQ(after.Anchor, k.After.Anchor);
    EXPECT_EQ(after.Caret, k.After.Caret);
  }
}

}  // namespace
