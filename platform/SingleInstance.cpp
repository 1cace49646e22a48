#include "SingleInstance.h"

#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <QLockFile>

#include "LogError.h"

namespace platform {
namespace {
// How long a later start waits for the first one to take its call.
constexpr int AnswerTimeoutMs = 1000;

std::function<bool(const QString&)>& Lookup() {
  static std::function<bool(const QString&)> lookup;
  return lookup;
}
}  // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent)
    : QObject(parent), FName(key + '-' + QString::number(::getuid())) {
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
