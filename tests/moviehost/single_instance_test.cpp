/*
 * Checks the single-instance guard. The name an instance claims comes from its key and its
 * display, and a claim fails while an instance of that name answers. A failed claim raises the
 * running instance through its Activated signal, and a file left at the name's path does not block
 * a claim.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include "SingleInstance.h"

namespace {

// The process id keeps the names of overlapping test runs apart, and the name argument keeps each
// test's instances apart.
QString TestKey(const char* name) { return QString("zolm-test-%1-%2").arg(name).arg(::getpid()); }

struct DisplayCase {
  const char* First;
  const char* Second;
  bool SameInstance;
};

class InstanceKeyTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(InstanceKeyTest, NamesTheDisplayWithoutItsScreen) {
  const DisplayCase& c = GetParam();
  const platform::SingleInstance first(TestKey("key"), c.First), second(TestKey("key"), c.Second);
  EXPECT_EQ(first.Name() == second.Name(), c.SameInstance) << first.Name().toStdString() << " / "
                                                            << second.Name().toStdString();
  EXPECT_FALSE(first.Name().contains('/'));
}

// A screen suffix such as ".0" is dropped, but a host part or a different Wayland display still
// tells instances apart; a display given as a path must still give a name without a slash.
INSTANTIATE_TEST_SUITE_P(Displays, InstanceKeyTest,
                         testing::Values(DisplayCase{":1", ":1.0", true}, DisplayCase{":1.0", ":1.1", true},
                                         DisplayCase{":1", ":2", false}, DisplayCase{":1", ":10", false},
                                         DisplayCase{"host:1.0", "host:1", true},
                                         DisplayCase{"host:1", ":1", false},
                                         DisplayCase{"wayland-0", "wayland-1", false},
                                         DisplayCase{"/run/user/1000/wayland-0", "wayland-0", false}));

// Which instances a later start asks for, and which of them answer.
class InstanceLookupTest : public testing::Test {
 protected:
  void SetUp() override {
    // Stands in for the probe of running instances: it records each name asked for and answers
    // only for names listed in Running.
    platform::SetInstanceLookup([this](const QString& name) {
      Asked << name;
      return Running.contains(name);
    });
  }
  // Restores the default lookup so later tests probe real instances.
  void TearDown() override { platform::SetInstanceLookup(nullptr); }

  QStringList Asked;
  QStringList Running;
};

TEST_F(InstanceLookupTest, ALaterStartOnTheSameDisplayEndsAndOneOnAnotherClaimsItsOwn) {
  // Running holds the name of an instance on ":1", so a start on ":1.0" finds it and a start on
  // ":2" does not.
  Running << platform::SingleInstance(TestKey("lookup"), ":1").Name();

  platform::SingleInstance sameDisplay(TestKey("lookup"), ":1.0");
  EXPECT_FALSE(sameDisplay.Claim());
  platform::SingleInstance otherDisplay(TestKey("lookup"), ":2");
  EXPECT_TRUE(otherDisplay.Claim());
  // Each Claim asks exactly once, and only for its own name.
  EXPECT_EQ(Asked, (QStringList{sameDisplay.Name(), otherDisplay.Name()}));
}

TEST(SingleInstance, LaterStartRaisesTheFirstAndEnds) {
  platform::SingleInstance first(TestKey("pair"), ":1");
  ASSERT_TRUE(first.Claim());
  int activations = 0;
  QObject::connect(&first, &platform::SingleInstance::Activated, [&] { ++activations; });

  platform::SingleInstance second(TestKey("pair"), ":1.0");
  EXPECT_FALSE(second.Claim());
  // Activated arrives through the event loop, so events are processed before the count is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(activations, 1);

  platform::SingleInstance elsewhere(TestKey("pair"), ":2");
  EXPECT_TRUE(elsewhere.Claim());
  QCoreApplication::processEvents();
  EXPECT_EQ(activations, 1);
}

TEST(SingleInstance, SocketLeftByADeadInstanceIsReplaced) {
  platform::SingleInstance instance(TestKey("stale"), ":1");
  // A plain file at the path the name maps to in the temp directory, with no instance behind it.
  QFile stale(QDir(QDir::tempPath()).filePath(instance.Name()));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.close();
  EXPECT_TRUE(instance.Claim());

  platform::SingleInstance later(TestKey("stale"), ":1");
  EXPECT_FALSE(later.Claim());
}

}  // namespace
