#pragma once

#include <QApplication>
#include <exception>

namespace platform {

// The silent abort: ends an operation where the user has already been told,
// or there is nothing to tell. The application drops it without a word.
class EAbort : public std::exception {
 public:
  const char* what() const noexcept override { return "Operation aborted"; }
};
[[noreturn]] void Abort();

// The application object. A failure that escapes an event handler is shown
// in a message box, never ends the program; failures that come while that box
// is up are not shown again.
class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// What the application does with a failure that escaped a handler.
void HandleException(const std::exception_ptr& failure);

}  // namespace platform
