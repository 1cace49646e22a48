#include <gtest/gtest.h>

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "SingleInstance.h"

namespace {

QString TestKey(const char* name) { return QString("zolm-test-%1-%2").arg(name).arg(::getpid()); }

TEST(SingleInstance, NoInstanceAnswersAtFirst) {
  platform::SingleInstance first(TestKey("alone"));
  EXPECT_FALSE(first.ActivateRunning());
  EXPECT_TRUE(first.Listen());
}

TEST(SingleInstance, LaterStartRaisesTheFirst) {
  platform::SingleInstance first(TestKey("pair"));
  ASSERT_TRUE(first.Listen());
  int activations = 0;
  QObject::connect(&first, &platform::SingleInstance::Activated, [&] { ++activations; });

  platform::SingleInstance second(TestKey("pair"));
  EXPECT_TRUE(second.ActivateRunning());
  QCoreApplication::processEvents();
  EXPECT_EQ(activations, 1);
}

TEST(SingleInstance, SocketLeftByADeadInstanceIsReplaced) {
  platform::SingleInstance instance(TestKey("stale"));
  QFile stale(QDir::temp().filePath(instance.Name()));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.close();
  EXPECT_FALSE(instance.ActivateRunning());
  EXPECT_TRUE(instance.Listen());
}

}  // namespace
