#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>

namespace platform {

// One running instance per user: a later start knocks at the first one's local
// socket, which then raises its window, and ends.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // The socket name is the key with the user's id appended.
  explicit SingleInstance(const QString& key, QObject* parent = nullptr);

  const QString& Name() const { return FName; }
  // True when a running instance answered and was asked to show itself.
  bool ActivateRunning() const;
  // Starts answering later starts; a socket left behind by an instance that
  // died is removed first. False when the socket cannot be made.
  bool Listen();

 signals:
  void Activated();

 private:
  QString FName;
  QLocalServer Server;
};

// Test seam: answers ActivateRunning for the given socket name instead of the
// socket (nullptr restores it).
void SetInstanceLookup(std::function<bool(const QString& name)> lookup);

}  // namespace platform
