#pragma once

#include "platform/keys.h"

namespace platform {

// One input of keyboard or mouse; mouse positions are text cells from 1.
struct InputEvent {
  enum class Kind { Key, MousePress, MouseRelease, MouseMove };
  Kind kind = Kind::Key;
  KeyCode key = 0;
  int row = 0;
  int col = 0;
  bool operator==(const InputEvent&) const = default;

  static InputEvent Key(KeyCode code) { return {Kind::Key, code, 0, 0}; }
  static InputEvent Mouse(Kind kind, int row, int col) { return {kind, 0, row, col}; }
};

} // namespace platform
