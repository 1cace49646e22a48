#include "MessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>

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
  QMessageBox::information(QApplication::activeWindow(), QGuiApplication::applicationDisplayName(),
                           QString::fromStdString(text));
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
  box.exec();
}

TConfirmAnswer ConfirmYesNo(const std::string& text) {
  if (auto& handler = ConfirmHandler()) return handler(text);
  TConfirmBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                  QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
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
