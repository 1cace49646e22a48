#include "MessageBox.h"

#include <QApplication>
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
  QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                  QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  // Esc must not count as No: only the buttons answer.
  box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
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
