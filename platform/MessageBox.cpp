#include "MessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QStyle>
#include <algorithm>

#include "BorderIcons.h"
#include "HeldKeys.h"
#include "WaylandCaption.h"

namespace platform {
namespace {
std::function<void(const std::string&)>& Handler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}

std::function<TConfirmAnswer(const std::string&)>& ConfirmHandler() {
  static std::function<TConfirmAnswer(const std::string&)> handler;
  return handler;
}

// Qt's own title bar under Wayland measures the caption in the application's
// font, centres it over the whole bar and cuts it short of its three buttons;
// ours has its sizes and at most as many buttons, so what fits there fits here.
int WaylandCaptionWidth(const QString& caption) {
  QFont drawn = QGuiApplication::font();
  drawn.setPixelSize(CaptionPixels);
  const int measured = QFontMetrics(QGuiApplication::font()).horizontalAdvance(caption);
  const int shown = QFontMetrics(drawn).horizontalAdvance(caption);
  return std::max(shown, 2 * shown - measured) + 2 * CaptionButtonsReserve(3) - 2 * CaptionFrame;
}

// Qt leaves room for a caption of a few letters beside the window manager's
// icon and buttons, which cut the rest. The box is as wide as the caption in
// bold with room for the icon, three buttons and the gaps between them, each
// about a title bar's height, and as Qt's own title bar under Wayland needs.
void FitTitle(QMessageBox& box) {
  // A style may lay the box out without either; it keeps Qt's width then.
  const QLayout* layout = box.layout();
  auto* buttons = box.findChild<QDialogButtonBox*>();
  if (!layout || !buttons) return;
  QFont bold = QApplication::font("QMdiSubWindowTitleBar");
  bold.setBold(true);
  const int beside = 5 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int width = std::max(QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + beside,
                             WaylandCaptionWidth(box.windowTitle()));
  // The button row spans the whole box.
  const QMargins margins = layout->contentsMargins();
  buttons->setMinimumWidth(width - margins.left() - margins.right());
}

// Every box has a close box only, ignores a key held from before it opened,
// and shows its caption whole.
void PrepareBox(QMessageBox& box) {
  SetBorderIcons(&box, biSystemMenu);
  new THeldKeys(&box);
  FitTitle(box);
}

// Qt takes No for the escape button of a box with Yes and No, so Esc and the
// close box would answer No. Here they only reject the box, which answers
// neither.
class TConfirmBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Cancel)) return reject();
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }
};
}  // namespace

void ShowMessage(const std::string& text) {
  if (auto& handler = Handler()) return handler(text);
  QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(), QString::fromStdString(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  PrepareBox(box);
  box.exec();
}

void SetShowMessageHandler(std::function<void(const std::string&)> handler) {
  Handler() = std::move(handler);
}

void ShowSelectableMessage(const std::string& text) {
  if (auto& handler = Handler()) return handler(text);
  QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(), QString::fromStdString(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  PrepareBox(box);
  box.exec();
}

TConfirmAnswer ConfirmYesNo(const std::string& text) {
  if (auto& handler = ConfirmHandler()) return handler(text);
  TConfirmBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                  QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  PrepareBox(box);
  switch (box.exec()) {
    case QMessageBox::Yes: return TConfirmAnswer::Yes;
    case QMessageBox::No: return TConfirmAnswer::No;
    default: return TConfirmAnswer::Closed;
  }
}

void SetConfirmHandler(std::function<TConfirmAnswer(const std::string&)> handler) {
  ConfirmHandler() = std::move(handler);
}

}  // namespace platform
