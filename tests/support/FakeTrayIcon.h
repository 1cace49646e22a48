#pragma once

#include <string>

#include "TrayIcon.h"

// A notification area that tests look into: what was added, and clicks sent by hand.
class FakeTrayIcon : public platform::TTrayIcon {
 public:
  bool Available = true;  // false: the desktop has no notification area
  bool Shown = false;
  std::string Tip;

  bool Remove() override {
    Shown = false;
    return true;
  }
  void Click(platform::TTrayClick click) {
    if (OnClick) OnClick(click);
  }

 protected:
  bool Show(const QIcon&, const std::string& tip) override {
    if (!Available) return false;
    Shown = true;
    Tip = tip;
    return true;
  }
};
