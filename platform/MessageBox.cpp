#include "MessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QStyle>

#include "HeldKeys.h"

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

// Qt leaves room for a caption of a few letters beside the window manager's
// icon and buttons, which cut the rest. The box is as wide as the caption in
// bold with room for the icon, three buttons and the gaps between them, each
// about a title bar's height.
void FitTitle(QMessageBox& box) {
  // A style may lay the box out without either; it keeps Qt's width then.
  const QLayout* layout = box.layout();
  auto* buttons = box.findChild<QDialogButtonBox*>();
  if (!layout || !buttons) return;
  QFont bold = QApplication::font("QMdiSubWindowTitleBar");
  bold.setBold(true);
  const int beside = 5 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + beside;
  // The button row spans the whole box.
  const QMargins margins = layout->contentsMargins();
  buttons->setMinimumWidth(width - margins.left() - margins.right());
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
  new THeldKeys(&box);
  FitTitle(box);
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
  new THeldKeys(&box);
  FitTitle(box);
  box.exec();
}

TConfirmAnswer ConfirmYesNo(const std::string& text) {
  if (auto& handler = ConfirmHandler()) return handler(text);
  TConfirmBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                  QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  new THeldKeys(&box);
  FitTitle(box);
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
