/*
 * Splits a caret-marked text into the text to show and the place of its hot key.
 */
#include "screen/kit/hot_key.h"

#include <cctype>

namespace kit {

char HotKeyText::HotKey() const {
  if (hotIndex < 0) {
    return 0;
  }
  return static_cast<char>(std::tolower(static_cast<unsigned char>(text[hotIndex])));
}

HotKeyText ParseHotKey(std::string_view marked) {
  HotKeyText result;
  for (std::size_t i = 0; i < marked.size(); ++i) {
    // Drops the first caret that has a character after it and keeps the rest: "A^b^" gives "Ab^"
    // with hotIndex 1.
    if (marked[i] == '^' && i + 1 < marked.size() && result.hotIndex < 0) {
      result.hotIndex = static_cast<int>(result.text.size());
      continue;
    }
    result.text += marked[i];
  }
  return result;
}

} // namespace kit
