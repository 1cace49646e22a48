#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

namespace {
// QProcess and the event loop need the application object; it lives for the
// whole test run, around every suite's own set-up and tear-down.
class CoreApplicationEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    App = std::make_unique<QCoreApplication>(argc, argv);
  }
  void TearDown() override { App.reset(); }

 private:
  std::unique_ptr<QCoreApplication> App;
};

[[maybe_unused]] testing::Environment* const Environment =
    testing::AddGlobalTestEnvironment(new CoreApplicationEnvironment);
}  // namespace
