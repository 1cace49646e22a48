/*
 * Hands a web address to Qt's desktop services, or to a test handler when one is set.
 */
#include "Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {
namespace {
std::function<bool(const std::string&)>& Handler() {
  static std::function<bool(const std::string&)> handler;
  return handler;
}
}  // namespace

bool ShellOpen(const std::string& url) {
  if (auto& handler = Handler()) return handler(url);
  // Strict parsing turns a malformed address into false before it reaches the desktop.
  const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
  if (!parsed.isValid()) return false;
  return QDesktopServices::openUrl(parsed);
}

void SetShellOpenHandler(std::function<bool(const std::string&)> handler) {
  Handler() = std::move(handler);
}

}  // namespace platform
