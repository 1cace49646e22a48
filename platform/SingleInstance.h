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
  // False when a running instance answered: it has been asked to show itself
  // and this start should end. Otherwise true, and from now on this instance
  // answers later starts (a socket left behind by one that died is replaced).
  bool Claim();

 signals:
  void Activated();

 private:
  bool ActivateRunning() const;

  QString FName;
  QLocalServer Server;
};

// Test seam: answers whether an instance runs under the socket name, instead
// of the socket (nullptr restores it).
void SetInstanceLookup(std::function<bool(const QString& name)> lookup);

}  // namespace platform
