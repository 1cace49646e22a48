#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>

namespace platform {

// The display this program shows on: the Wayland display under Wayland, the
// X11 display name otherwise.
QString CurrentDisplayName();

// One running instance per user and display: a later start on the same
// display knocks at the first one's local socket, which then raises its
// window, and ends. Starts on other displays have instances of their own.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // The socket name is the key with the user's id and the display appended;
  // an X11 display's screen number is left out (":1" and ":1.0" are one).
  explicit SingleInstance(const QString& key, const QString& display = CurrentDisplayName(),
                          QObject* parent = nullptr);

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
