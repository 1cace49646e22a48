/*
 * Checks how the test daemon ends and how its folder is cleaned up. One test aborts a death-test
 * child that holds a server and a recording. It reads back the pids and folder the child noted,
 * then expects both processes gone within a second and the next start to remove the folder. The
 * other test expects a server in use to keep its daemon and folder through a second start.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstdlib>

#include "support/MonitorRecording.h"
#include "support/PulseServer.h"

namespace {

// Neither gone nor a zombie that nobody has reaped (this process is not its parent).
bool Runs(qint64 pid) {
  // The state letter follows the last ')' and a space, so a command name holding ')' does not
  // shift it; an unreadable stat file counts as ended.
  QFile stat(QString("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray fields = stat.readAll();
  return fields.mid(fields.lastIndexOf(')') + 2, 1) != "Z";
}

bool EndsWithinASecond(qint64 pid) {
  const QDeadlineTimer deadline(1000);
  while (Runs(pid) && !deadline.hasExpired()) QThread::msleep(10);
  return !Runs(pid);
}

// A process that aborts while it holds a server and a recording: it writes
// down the daemon's and parec's pids and the server's folder first.
[[noreturn]] void AbortHoldingAServer(const QString& note) {
  QFile file(note);
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  const PulseServer server;
  if (!server.Failure().empty()) {
    file.write("failure " + QByteArray::fromStdString(server.Failure()));
    file.close();
    std::abort();
  }
  MonitorRecording recording(server.Address());
  if (!recording.Live()) file.write("failure parec records nothing\n");
  // Address is the scheme "unix:" and the socket path, so mid(5) drops the scheme and path() gives
  // the folder holding the socket.
  file.write(QByteArray::number(server.ProcessId()) + ' ' + QByteArray::number(recording.ProcessId()) + ' ' +
             QFile::encodeName(QFileInfo(server.Address().mid(5)).path()));
  file.close();
  // abort runs no destructors, so the daemon and parec can end only through their tie to this
  // process, and the folder stays behind with its lock released.
  std::abort();
}

TEST(PulseServerEnd, AnAbortLeavesNeitherDaemonNorParecAndTheNextStartRemovesTheFolder) {
  const QTemporaryDir notes;
  ASSERT_TRUE(notes.isValid());
  const QString note = notes.filePath("pids");
  EXPECT_EXIT(AbortHoldingAServer(note), testing::KilledBySignal(SIGABRT), "");
  QFile file(note);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray line = file.readAll().trimmed();
  if (line.startsWith("failure pulseaudio")) GTEST_SKIP() << line.constData();
  // A parec that records nothing leaves a failure line and fails the test, while a server that
  // could not start skips it.
  ASSERT_FALSE(line.startsWith("failure")) << line.constData();
  const QList<QByteArray> fields = line.split(' ');
  ASSERT_EQ(fields.size(), 3) << line.constData();
  const qint64 daemon = fields[0].toLongLong(), parec = fields[1].toLongLong();
  const QString folder = QFile::decodeName(fields[2]);
  ASSERT_GT(daemon, 0);
  ASSERT_GT(parec, 0);
  EXPECT_TRUE(EndsWithinASecond(daemon)) << "pulseaudio " << daemon << " outlived the abort";
  EXPECT_TRUE(EndsWithinASecond(parec)) << "parec " << parec << " outlived the abort";
  ASSERT_TRUE(QFileInfo(folder).isDir()) << "no folder " << folder.toStdString();
  const PulseServer next;
  EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString() << " stayed after the next start";
}

TEST(PulseServerEnd, AServerInUseKeepsItsFolderThroughAnotherStart) {
  const PulseServer first;
  if (!first.Failure().empty()) GTEST_SKIP() << first.Failure();
  const QString folder = QFileInfo(first.Address().mid(5)).path();
  const PulseServer second;
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_TRUE(Runs(first.ProcessId()));
}

}  // namespace
