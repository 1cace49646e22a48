#include <gtest/gtest.h>

#include <memory>

#include "Application.h"

namespace {
// Widgets need the application object; it lives for the whole test run and
// ends before the program's static objects do.
class ApplicationEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    App = std::make_unique<platform::TApplication>(argc, argv);
  }
  void TearDown() override { App.reset(); }

 private:
  std::unique_ptr<platform::TApplication> App;
};

[[maybe_unused]] testing::Environment* const Environment =
    testing::AddGlobalTestEnvironment(new ApplicationEnvironment);
}  // namespace
