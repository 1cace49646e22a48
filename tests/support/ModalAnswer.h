#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <typeinfo>

// Answers the next modal window of type Window from inside its event loop,
// as soon as it is up. Lives around the call that shows it. A window that is
// not up within the deadline, is of another type, or that the answer leaves
// open fails the test and is closed, so that the call always returns.
template <typename Window>
class ModalAnswer {
 public:
  static constexpr int DeadlineMs = 10000;

  explicit ModalAnswer(std::function<void(Window&)> answer) : Answer(std::move(answer)), Deadline(DeadlineMs) {
    QObject::connect(&Poll, &QTimer::timeout, [this] { Look(); });
    Poll.start(10);
    QTimer::singleShot(0, &Poll, [this] { Look(); });
  }
  ~ModalAnswer() {
    if (!Answered) ADD_FAILURE() << "no modal " << typeid(Window).name() << " came";
  }
  ModalAnswer(const ModalAnswer&) = delete;
  ModalAnswer& operator=(const ModalAnswer&) = delete;

 private:
  void Look() {
    if (!Poll.isActive()) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
      if (Deadline.hasExpired()) {
        Poll.stop();
        ADD_FAILURE() << "no modal window within " << DeadlineMs << " ms";
      }
      return;
    }
    Poll.stop();
    Answered = true;
    if (auto* window = qobject_cast<Window*>(modal)) {
      Answer(*window);
      if (!modal->isVisible()) return;
      ADD_FAILURE() << "the window stayed open";
    } else {
      ADD_FAILURE() << "the modal window is a " << modal->metaObject()->className();
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
  }

  std::function<void(Window&)> Answer;
  QDeadlineTimer Deadline;
  QTimer Poll;
  bool Answered = false;
};
