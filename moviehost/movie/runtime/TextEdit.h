#pragma once

#include <QKeyCombination>
#include <QString>

// One line of text as a text field edits it: the text, and the selection from
// its anchor to the caret (in UTF-16 units); none where the two meet.
struct TTextEdit {
  QString Text;
  int Anchor = 0;
  int Caret = 0;
};

// A key pressed in a text field. Printable text goes in at the caret in place
// of the selection, up to maxChars characters (0: no limit); Backspace and
// Delete take the selection away, or else the character before or after the
// caret; Left, Right, Home and End move the caret, or with Shift extend the
// selection to where it goes; Ctrl+A selects the whole text.
TTextEdit EditText(TTextEdit edit, QKeyCombination key, const QString& typed, int maxChars);
