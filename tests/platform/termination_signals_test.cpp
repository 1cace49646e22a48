#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <vector>

#include "TerminationSignals.h"

namespace {

// A signal that comes while a dialog's own loop runs ends that loop and the
// one around it, after the program's preparation, with every window closed.
TEST(TerminationSignals, EndEveryLoopThroughTheWindowsClose) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    // As a program started from a terminal has it, whatever started the tests.
    std::signal(signal, SIG_DFL);
    std::vector<const char*> steps;
    QWidget window;
    window.show();
    {
      const platform::TerminationSignals ending([&] { steps.push_back("prepared"); });
      QDialog dialog(&window);
      QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] { std::raise(signal); });
        dialog.exec();
        steps.push_back("dialog ended");
      });
      QApplication::exec();
      steps.push_back("loop ended");
    }
    EXPECT_EQ(steps, (std::vector<const char*>{"prepared", "dialog ended", "loop ended"})) << signal;
    EXPECT_FALSE(window.isVisible()) << signal;
  }
}

// nohup and background jobs: what was ignored at the start stays ignored.
TEST(TerminationSignals, AnIgnoredSignalStaysIgnored) {
  const auto previous = std::signal(SIGHUP, SIG_IGN);
  {
    const platform::TerminationSignals ending;
    struct sigaction now = {};
    ASSERT_EQ(::sigaction(SIGHUP, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
  }
  std::signal(SIGHUP, previous);
}

}  // namespace
