/*
 * Converts UTF-8 in a single call: the buffer gets one wide unit per byte, which suffices, and is
 * then cut to length.
 */
#include "platform/wide_text.h"

#include <algorithm>
#include <windows.h>

namespace platform {

std::wstring WideOf(std::string_view utf8) {
  std::wstring wide(utf8.size(), L'\0');
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                         wide.data(), static_cast<int>(wide.size()));
  wide.resize(static_cast<std::size_t>(std::max(0, length)));
  return wide;
}

} // namespace platform
