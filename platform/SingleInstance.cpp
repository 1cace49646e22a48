#include "SingleInstance.h"

#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QUrl>

#include "LogError.h"
#include "WindowSystem.h"

namespace platform {
namespace {
// How long a later start waits for the first one to take its call.
constexpr int AnswerTimeoutMs = 1000;

std::function<bool(const QString&)>& Lookup() {
  static std::function<bool(const QString&)> lookup;
  return lookup;
}

// host:display.screen names one display whatever its screen; a name without
// a colon (Wayland) is taken whole. Characters a file name cannot hold, such
// as the slashes of a Wayland socket's path, are escaped.
QString DisplayPart(const QString& display) {
  QString name = display;
  const qsizetype colon = name.lastIndexOf(':');
  if (colon >= 0) {
    const qsizetype dot = name.indexOf('.', colon);
    if (dot >= 0) name.truncate(dot);
  }
  return QString::fromLatin1(QUrl::toPercentEncoding(name, ":"));
}
}  // namespace

QString CurrentDisplayName() {
  if (OnWayland()) {
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    return wayland.isEmpty() ? QStringLiteral("wayland-0") : wayland;
  }
  return qEnvironmentVariable("DISPLAY");
}

SingleInstance::SingleInstance(const QString& key, const QString& display, QObject* parent)
    : QObject(parent), FName(key + '-' + QString::number(::getuid()) + '-' + DisplayPart(display)) {
  Server.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&Server, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = Server.nextPendingConnection()) {
      socket->deleteLater();
      emit Activated();
    }
  });
}

bool SingleInstance::ActivateRunning() const {
  if (auto& lookup = Lookup()) return lookup(FName);
  QLocalSocket socket;
  socket.connectToServer(FName);
  if (!socket.waitForConnected(AnswerTimeoutMs)) return false;
  socket.disconnectFromServer();
  return true;
}

bool SingleInstance::Claim() {
  // Two starts at the same moment take turns, so only one of them listens.
  QLockFile lock(QDir(QDir::tempPath()).filePath(FName + ".lock"));
  lock.lock();
  if (ActivateRunning()) return false;
  QLocalServer::removeServer(FName);
  if (!Server.listen(FName)) LogError("platform::SingleInstance::Claim", Server.errorString().toStdString());
  return true;
}

void SetInstanceLookup(std::function<bool(const QString&)> lookup) { Lookup() = std::move(lookup); }

}  // namespace platform
