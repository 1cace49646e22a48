/*
 * Keeps a label's size in step with its text and font, and paints it. Each setter that changes
 * what is measured calls AdjustBounds, which resizes only while AutoSize is on. Paint and
 * AdjustBounds share the same Qt text flags, so the measured wrap matches the drawn one.
 */
#include "Label.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform {

TLabel::TLabel(TForm* parent) : TControl(parent) { AdjustBounds(); }

void TLabel::SetCaption(const std::string& caption) {
  if (Text == caption) return;
  Text = caption;
  AdjustBounds();
  Repaint();
}

void TLabel::SetFont(const QFont& font) {
  LabelFont = font;
  AdjustBounds();
  Repaint();
}

void TLabel::SetAutoSize(bool autoSize) {
  Sized = autoSize;
  AdjustBounds();
}

int TLabel::TextFlags() const {
  int flags = Qt::AlignTop | (WordWrap ? Qt::TextWordWrap : 0);
  switch (Alignment) {
    case TAlignment::taLeftJustify: return flags | Qt::AlignLeft;
    case TAlignment::taRightJustify: return flags | Qt::AlignRight;
    case TAlignment::taCenter: return flags | Qt::AlignHCenter;
  }
  return flags;
}

void TLabel::AdjustBounds() {
  if (!Sized) return;
  const QFontMetrics metrics(LabelFont);
  const QString text = QString::fromStdString(Text);
  if (WordWrap) {
    // With wrapping, the width stays and only the height follows the text. The zero-height rect
    // lets boundingRect grow downward, and the max keeps one line's height for an empty caption.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, Width(), 0), TextFlags(), text);
    SetBounds(Left(), Top(), Width(), std::max(wrapped.height(), metrics.height()));
  } else {
    SetBounds(Left(), Top(), metrics.horizontalAdvance(text), metrics.height());
  }
}

void TLabel::Paint(QPainter& painter) {
  if (!Transparent) painter.fillRect(0, 0, Width(), Height(), Color);
  painter.setFont(LabelFont);
  painter.setPen(FontColor);
  painter.drawText(QRect(0, 0, Width(), Height()), TextFlags(), QString::fromStdString(Text));
}

}  // namespace platform
