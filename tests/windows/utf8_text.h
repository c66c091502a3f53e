// Windows's UTF-16 as UTF-8, for the test tools' output.
#pragma once

#include <string>
#include <windows.h>

// Converts in two passes, the first only measuring; the explicit length keeps a terminator out of
// the result, and empty text gives an empty string.
inline std::string Utf8Of(const std::wstring& text) {
  const int length = static_cast<int>(text.size());
  std::string bytes(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), length,
                                                                 nullptr, 0, nullptr, nullptr)),
                    '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(), static_cast<int>(bytes.size()),
                      nullptr, nullptr);
  return bytes;
}
