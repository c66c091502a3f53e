/*
 * Takes the wide command line from Windows, splits it by the system's rules and converts each
 * argument after the program's name to UTF-8.
 */
#include "platform/native/command_line.h"

#include <windows.h>
// shellapi.h needs what windows.h declares.
#include <shellapi.h>

namespace platform {

namespace {

std::string Utf8Of(const wchar_t* wide) {
  // With -1 the length includes the closing NUL: "ab" gives 3. A failure gives 0, and the string
  // of one NUL then ends up empty.
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), length, nullptr, nullptr);
  utf8.pop_back(); // the closing NUL
  return utf8;
}

} // namespace

std::vector<std::string> CommandLineArguments(int, char**) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; wide != nullptr && i < count; ++i) {
    arguments.push_back(Utf8Of(wide[i]));
  }
  // One block holds the pointers and the texts, so it is freed once, after the arguments have been
  // copied.
  LocalFree(wide);
  return arguments;
}

} // namespace platform
