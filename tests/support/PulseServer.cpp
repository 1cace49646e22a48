#include "PulseServer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

#include "TiedProcess.h"

namespace {
constexpr int StartTimeout = 10000;

constexpr const char* OwnerLock = "/owner.lock";

void WriteEmptyFile(const QString& path) {
  QFile file(path);
  (void)file.open(QIODevice::WriteOnly);
}

// The folder's owner holds a lock on a file in it; the kernel lets go of the
// lock however the owner ends. The file takes its name only once locked, so
// that no other start finds the folder's lock free while it is being made.
int LockFolder(const QString& folder) {
  const QByteArray made = QFile::encodeName(folder + OwnerLock + ".new");
  const int file = open(made.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (file < 0) return -1;
  if (flock(file, LOCK_EX) != 0 || std::rename(made.constData(), QFile::encodeName(folder + OwnerLock)) != 0) {
    close(file);
    return -1;
  }
  return file;
}

// The folders of daemons whose process ended without removing them, from an
// abort or a kill: their lock is free.
void RemoveAbandonedFolders(const QString& prefix) {
  const QDir temp = QDir::temp();
  for (const QString& name : temp.entryList({prefix + "*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
    QDir folder(temp.filePath(name));
    const int file = open(QFile::encodeName(folder.path() + OwnerLock).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0) continue;  // being made
    if (flock(file, LOCK_EX | LOCK_NB) == 0) folder.removeRecursively();
    close(file);
  }
}
}  // namespace

PulseServer::PulseServer() : Folder(QDir::temp().filePath(QString(Prefix) + "XXXXXX")) {
  RemoveAbandonedFolders(Prefix);
  if (!Folder.isValid()) {
    Why = "no private folder: " + Folder.errorString().toStdString();
    return;
  }
  Owner = LockFolder(Folder.path());
  if (Owner < 0) {
    Why = "cannot lock the private folder";
    return;
  }
  const QString program = QStandardPaths::findExecutable("pulseaudio");
  if (program.isEmpty()) {
    Why = "pulseaudio is not installed";
    return;
  }
  const QString dir = Folder.path();
  // Empty configuration files stand in for the system's; the daemon's home,
  // runtime and state folders are all inside the private one.
  WriteEmptyFile(dir + "/daemon.conf");
  WriteEmptyFile(dir + "/client.conf");
  QProcessEnvironment env;
  env.insert("PATH", QProcessEnvironment::systemEnvironment().value("PATH", "/usr/bin:/bin"));
  env.insert("HOME", dir);
  env.insert("XDG_RUNTIME_DIR", dir);
  env.insert("XDG_CONFIG_HOME", dir + "/config");
  env.insert("PULSE_RUNTIME_PATH", dir + "/runtime");
  env.insert("PULSE_STATE_PATH", dir + "/state");
  env.insert("PULSE_CONFIG", dir + "/daemon.conf");
  env.insert("PULSE_CLIENTCONFIG", dir + "/client.conf");
  // No session bus to find or to start.
  env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir + "/no-bus");
  Daemon.setProcessEnvironment(env);
  EndWithThisProcess(Daemon);
  // Its log goes to a file: a pipe that nobody reads once it runs would fill
  // and stop the daemon in the middle of a write.
  const QString logPath = dir + "/daemon.log";
  Daemon.setProcessChannelMode(QProcess::MergedChannels);
  Daemon.setStandardOutputFile(logPath);
  // As root the daemon warns that it is meant for a user but runs with --system=no.
  Daemon.start(program, {"--daemonize=no", "--system=no", "-n", "--exit-idle-time=-1", "--disallow-exit",
                         "--no-cpu-limit", "--high-priority=no", "--realtime=no", "--disable-shm=yes",
                         "--log-target=stderr", "--log-level=info",
                         QString("--load=module-null-sink sink_name=%1 rate=%2").arg(Sink).arg(Rate),
                         "--load=module-native-protocol-unix auth-anonymous=1 socket=" + dir + "/native"});
  if (!Daemon.waitForStarted()) {
    Why = "pulseaudio did not start: " + Daemon.errorString().toStdString();
    return;
  }
  const auto log = [&logPath] {
    QFile file(logPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  // Waiting for its end a little at a time sees both a start and a failure.
  const QDeadlineTimer deadline(StartTimeout);
  while (!Daemon.waitForFinished(10) && !deadline.hasExpired())
    if (log().contains("Daemon startup complete.")) return;
  Why = "pulseaudio did not start: " + log().trimmed().right(2000).toStdString();
  Daemon.kill();
  Daemon.waitForFinished();
}

PulseServer::~PulseServer() {
  if (Daemon.state() != QProcess::NotRunning) {
    Daemon.terminate();  // SIGTERM to its pid
    if (!Daemon.waitForFinished(3000)) {
      Daemon.kill();
      Daemon.waitForFinished();
    }
  }
  if (Owner >= 0) close(Owner);
}

QString PulseServer::Address() const { return "unix:" + Folder.path() + "/native"; }

void PulseServer::UseForSdl() const {
  setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
  setenv("PULSE_SERVER", Address().toLocal8Bit().constData(), 1);
  setenv("PULSE_CLIENTCONFIG", (Folder.path() + "/client.conf").toLocal8Bit().constData(), 1);
}
