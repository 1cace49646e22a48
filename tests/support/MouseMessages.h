#pragma once

#include "Control.h"

// A mouse message at a point of the form, as the display would bring it.
inline platform::TMouseMessage Mouse(platform::TMouseMessage::TKind kind, int x, int y,
                                     platform::TShiftState shift = 0) {
  platform::TMouseMessage message;
  message.Kind = kind;
  message.Shift = shift;
  message.Pos = {x, y};
  return message;
}
