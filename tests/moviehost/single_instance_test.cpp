#include <gtest/gtest.h>

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "SingleInstance.h"

namespace {

QString TestKey(const char* name) { return QString("zolm-test-%1-%2").arg(name).arg(::getpid()); }

TEST(SingleInstance, LaterStartRaisesTheFirstAndEnds) {
  platform::SingleInstance first(TestKey("pair"));
  ASSERT_TRUE(first.Claim());
  int activations = 0;
  QObject::connect(&first, &platform::SingleInstance::Activated, [&] { ++activations; });

  platform::SingleInstance second(TestKey("pair"));
  EXPECT_FALSE(second.Claim());
  QCoreApplication::processEvents();
  EXPECT_EQ(activations, 1);
}

TEST(SingleInstance, SocketLeftByADeadInstanceIsReplaced) {
  platform::SingleInstance instance(TestKey("stale"));
  QFile stale(QDir(QDir::tempPath()).filePath(instance.Name()));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.close();
  EXPECT_TRUE(instance.Claim());

  platform::SingleInstance later(TestKey("stale"));
  EXPECT_FALSE(later.Claim());
}

}  // namespace
