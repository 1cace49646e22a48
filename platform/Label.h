#pragma once

#include <QColor>
#include <QFont>
#include <string>

#include "Control.h"

namespace platform {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// A line of text on the form. With AutoSize the control takes the size of its
// text (with WordWrap it keeps its width and takes the height of the wrapped
// lines). A label takes the mouse presses that fall on it, so a press there
// does not drag the window.
class TLabel : public TControl {
 public:
  explicit TLabel(TForm* parent);

  const std::string& Caption() const { return Text; }
  void SetCaption(const std::string& caption);
  const QFont& Font() const { return LabelFont; }
  void SetFont(const QFont& font);
  void SetAutoSize(bool autoSize);
  bool AutoSize() const { return Sized; }

  QColor FontColor = Qt::black;
  QColor Color = Qt::white;  // the background while not Transparent
  bool Transparent = false;
  TAlignment Alignment = TAlignment::taLeftJustify;
  bool WordWrap = false;

  void Paint(QPainter& painter) override;

 private:
  void AdjustBounds();
  int TextFlags() const;

  std::string Text;
  QFont LabelFont;
  bool Sized = true;
};

}  // namespace platform
