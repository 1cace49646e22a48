#pragma once

#include <QIcon>
#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class TTrayClick { Left, Right, Middle, Double };

// An icon in the desktop's notification area.
class TTrayIcon {
 public:
  // The tip field holds 127 characters.
  static constexpr std::size_t MaxTipLength = 127;

  virtual ~TTrayIcon() = default;
  // Shows the icon with the tip, cut to MaxTipLength characters. False when
  // the desktop has no notification area.
  bool Add(const QIcon& icon, const std::string& tip);
  // Takes the icon away; false when it could not.
  virtual bool Remove() = 0;

  // A click with any button, or a double click, on the shown icon.
  std::function<void(TTrayClick)> OnClick;

 protected:
  virtual bool Show(const QIcon& icon, const std::string& tip) = 0;
};

// The desktop's notification area, or what the test seam makes.
std::unique_ptr<TTrayIcon> CreateTrayIcon();

// Test seam: CreateTrayIcon returns what the factory makes (nullptr restores the desktop's).
void SetTrayIconFactory(std::function<std::unique_ptr<TTrayIcon>()> factory);

}  // namespace platform
