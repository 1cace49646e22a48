/*
 * Catches failures that escape Qt's event dispatch and shows them in a message box instead of
 * letting the program end.
 */
#include "Application.h"

#include "Fonts.h"
#include "LogError.h"
#include "MessageBox.h"

namespace platform {

void Abort() { throw EAbort(); }

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) { InstallFontSubstitutes(); }

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    HandleException(std::current_exception());
    return false;
  }
}

void HandleException(const std::exception_ptr& failure) {
  static bool showing = false;
  std::string text;
  try {
    std::rethrow_exception(failure);
  } catch (const EAbort&) {
    // An abort is dropped without a message or a log entry.
    return;
  } catch (const std::exception& e) {
    text = e.what();
  } catch (...) {
    text = "Unknown failure";
  }
  // A failure raised while the box is still showing is only logged, so boxes never pile up.
  if (showing) {
    LogError("TApplication::HandleException", text);
    return;
  }
  showing = true;
  try {
    ShowMessage(text);
  } catch (...) {
    LogError("TApplication::HandleException", text);
  }
  showing = false;
}

}  // namespace platform
