#pragma once

#include <QObject>
#include <set>

class QWidget;

namespace platform {

// Keeps the keys held as a window opens away from it until they are let go:
// a key held through the game's last move goes on repeating into the box or
// dialog that opens then, where it would answer or type. The key's own state
// decides, since a display may send its repeats as releases and fresh presses.
// It watches the window and the widgets in it when it is made, as their child.
class THeldKeys : public QObject {
 public:
  explicit THeldKeys(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* Window;
  std::set<int> HeldAtShow;  // virtual keys
};

}  // namespace platform
