/*
 * Applies one key press to a line of text and its selection and returns the new text, anchor and
 * caret. Anchor and caret are first clamped into the text. Ctrl+A comes first, then the editing
 * and moving keys, and only then the typed text, of which only printable characters go in.
 */
#include "TextEdit.h"

#include <algorithm>

TTextEdit EditText(TTextEdit edit, QKeyCombination key, const QString& typed, int maxChars) {
  QString& text = edit.Text;
  const int size = static_cast<int>(text.size());
  int caret = std::clamp(edit.Caret, 0, size);
  const int anchor = std::clamp(edit.Anchor, 0, size);
  const int from = std::min(anchor, caret), to = std::max(anchor, caret);
  const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
  const bool shift = modifiers.testFlag(Qt::ShiftModifier);
  // Selects everything: for "abc" this gives anchor 0 and caret 3.
  if (key.key() == Qt::Key_A && modifiers.testFlag(Qt::ControlModifier)) return {text, 0, size};

  // The character before or after the caret, a surrogate pair taken whole.
  const int before = caret >= 2 && text[caret - 1].isLowSurrogate() ? 2 : 1;
  // A high surrogate in the last position has no partner after it, so it is taken as one unit.
  const int after = caret + 1 < size && text[caret].isHighSurrogate() ? 2 : 1;
  const auto moveTo = [&](int target) { return TTextEdit{text, shift ? anchor : target, target}; };
  // Without Shift, Left and Right first close a selection at its near end.
  const bool selected = from != to;
  switch (key.key()) {
    case Qt::Key_Backspace:
      if (selected)
        text.remove(caret = from, to - from);
      else if (caret > 0)
        text.remove(caret -= before, before);
      return {text, caret, caret};
    case Qt::Key_Delete:
      if (selected)
        text.remove(caret = from, to - from);
      else if (caret < size)
        text.remove(caret, after);
      return {text, caret, caret};
    // With anchor 5 and caret 2 and no Shift, Left lands on 2 and closes the selection. With
    // Shift, the anchor stays at 5 and the caret moves back one character.
    case Qt::Key_Left: return moveTo(selected && !shift ? from : std::max(caret - before, 0));
    case Qt::Key_Right: return moveTo(selected && !shift ? to : std::min(caret + after, size));
    case Qt::Key_Home: return moveTo(0);
    case Qt::Key_End: return moveTo(size);
    default: break;
  }

  QString printable;
  for (const QChar c : typed)
    if (c.isPrint()) printable += c;
  // A key that types nothing printable, such as a control character, leaves the text and selection
  // as they were.
  if (printable.isEmpty()) return {text, anchor, caret};
  if (selected) text.remove(caret = from, to - from);
  for (const QChar c : printable)
    if (maxChars <= 0 || text.size() < maxChars) text.insert(caret++, c);
  return {text, caret, caret};
}
