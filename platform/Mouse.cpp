/*
 * Reads the pointer's screen position and left button from Qt, unless a test has installed a
 * source function, which then answers instead. Setting an empty function brings back Qt's answer.
 */
#include "Mouse.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {
namespace {
// The static starts empty, so the Qt path is taken until a source is set.
std::function<TPoint()>& CursorSource() {
  static std::function<TPoint()> source;
  return source;
}

std::function<bool()>& ButtonSource() {
  static std::function<bool()> source;
  return source;
}
}  // namespace

TPoint GetCursorPos() {
  if (auto& source = CursorSource()) return source();
  const QPoint pos = QCursor::pos();
  return {pos.x(), pos.y()};
}

bool IsLeftButtonDown() {
  if (auto& source = ButtonSource()) return source();
  return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
}

void SetCursorPosSource(std::function<TPoint()> source) { CursorSource() = std::move(source); }

void SetLeftButtonSource(std::function<bool()> source) { ButtonSource() = std::move(source); }

}  // namespace platform
