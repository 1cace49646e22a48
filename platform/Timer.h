#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

// Calls OnTimer every Interval milliseconds while Enabled; an interval of 0
// stops it as well. Setting either restarts the count.
class TTimer : public QObject {
  Q_OBJECT

 public:
  explicit TTimer(QObject* parent = nullptr);

  int Interval() const { return Period; }
  void SetInterval(int milliseconds);
  bool Enabled() const { return On; }
  void SetEnabled(bool enabled);
  // Enabled with an interval: ticks are coming.
  bool Running() const { return Clock.isActive(); }

  std::function<void(TTimer* sender)> OnTimer;

 private:
  void Restart();

  QTimer Clock;
  int Period = 1000;
  bool On = true;
};

}  // namespace platform
