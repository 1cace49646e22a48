#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {
std::function<void(const std::string&)>& Handler() {
  static std::function<void(const std::string&)> handler;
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

}  // namespace platform
