/*
 * CreateTrayIcon returns what a test factory set through SetTrayIconFactory builds, or otherwise a
 * TSystemTrayIcon backed by QSystemTrayIcon. Add trims the tip and passes it to the subclass's
 * Show. The system icon reports activations to OnClick as TTrayClick values.
 */
#include "TrayIcon.h"

#include <QSystemTrayIcon>

namespace platform {
namespace {
std::function<std::unique_ptr<TTrayIcon>()>& Factory() {
  static std::function<std::unique_ptr<TTrayIcon>()> factory;
  return factory;
}

class TSystemTrayIcon : public TTrayIcon {
 public:
  TSystemTrayIcon() {
    QObject::connect(&Icon, &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
      // Without OnClick, every activation is dropped.
      if (!OnClick) return;
      switch (reason) {
        case QSystemTrayIcon::Trigger: return OnClick(TTrayClick::Left);
        case QSystemTrayIcon::Context: return OnClick(TTrayClick::Right);
        case QSystemTrayIcon::MiddleClick: return OnClick(TTrayClick::Middle);
        case QSystemTrayIcon::DoubleClick: return OnClick(TTrayClick::Double);
        // Unknown activations map to no click.
        case QSystemTrayIcon::Unknown: return;
      }
    });
  }

  bool Remove() override {
    Icon.hide();
    return true;
  }

 protected:
  bool Show(const QIcon& icon, const std::string& tip) override {
    // Without a system tray nothing is set or shown, and Add reports false.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
    Icon.setIcon(icon);
    Icon.setToolTip(QString::fromStdString(tip));
    Icon.show();
    return true;
  }

 private:
  QSystemTrayIcon Icon;
};
}  // namespace

bool TTrayIcon::Add(const QIcon& icon, const std::string& tip) {
  // Trims to MaxTipLength characters of the std::string before any subclass sees it, so every Show
  // gets a tip of at most that length.
  return Show(icon, tip.substr(0, MaxTipLength));
}

std::unique_ptr<TTrayIcon> CreateTrayIcon() {
  if (auto& factory = Factory()) return factory();
  return std::make_unique<TSystemTrayIcon>();
}

void SetTrayIconFactory(std::function<std::unique_ptr<TTrayIcon>()> factory) {
  Factory() = std::move(factory);
}

}  // namespace platform
