// A text whose caret marks the next letter as its hot key.
#pragma once

#include <string>
#include <string_view>

namespace kit {

// A text with its caret removed; hotIndex is the position of the hot key, or -1.
struct HotKeyText {
  std::string text;
  int hotIndex = -1;
  char HotKey() const; // lower case, or 0
};
HotKeyText ParseHotKey(std::string_view marked);

} // namespace kit
