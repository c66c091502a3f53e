#include "install/report_output.h"

#include <iostream>
#include <string>
#include <windows.h>

namespace {

// A console shows its own code page, not UTF-8: it is given characters.
bool WriteToConsole(HANDLE console, const std::string& utf8) {
  const std::string line = utf8 + "\n"; // a console's line feed also returns
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), wide.data(), length);
  DWORD written = 0;
  return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) &&
         written == wide.size();
}

} // namespace

bool WriteReportLine(const std::string& utf8) {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (output != INVALID_HANDLE_VALUE && output != nullptr && GetConsoleMode(output, &mode)) {
    return WriteToConsole(output, utf8);
  }
  std::cout << utf8 << std::endl;
  return static_cast<bool>(std::cout);
}
