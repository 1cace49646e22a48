#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {
// Widgets need an application object; it lives for the whole test run.
class QtApplicationEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "zolm_host_tests";
    static char* argv[] = {name, nullptr};
    App = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { App.reset(); }

 private:
  std::unique_ptr<QApplication> App;
};

[[maybe_unused]] testing::Environment* const Environment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);
}  // namespace
