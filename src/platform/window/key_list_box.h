// F1's box: the key list (platform/key_list.h) in a double frame over the
// middle of the picture, in the VGA font, drawn by the window alone; the
// program's screen under it stays as it is.
#pragma once

#include "platform/key_list.h"
#include "platform/picture.h"
#include "platform/window/device.h"

#include <string_view>

namespace platform {

// What the window's title adds to the program's name.
inline constexpr std::string_view kKeyListHint = " (F1: Tasten)";

// Whether the box is shown: F1 opens it, the next key or click closes it.
// Neither reaches the program, nor does the rest of that click.
class KeyListSwitch {
public:
  // Whether the window keeps the input from the program.
  bool Keeps(const WindowInput& input);
  bool Open() const { return open_; }

private:
  bool open_ = false;
  bool clickHeld_ = false; // the click that closed the box, until its release
};

void DrawKeyListBox(Picture& picture, const KeyList& list);

} // namespace platform
