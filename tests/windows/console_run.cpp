// console_run PROGRAM [ARGUMENT]...: starts PROGRAM as a console's command
// line starts a program linked for the window subsystem (the console is
// the parent's, the program gets no standard handles), waits for its end,
// writes the console's text to standard output as UTF-8 (trailing blanks
// and empty last rows dropped) and ends with the program's exit status.
// Under Wine the console needs a display.
#include "windows/utf8_text.h"

#include <cstdio>
#include <string>
#include <windows.h>

namespace {

constexpr int kCannotRun = 125;

// Each argument quoted as the C runtime reads it back.
std::wstring CommandLine(int count, wchar_t** arguments) {
  std::wstring line;
  for (int i = 0; i < count; ++i) {
    line += (i > 0 ? L" \"" : L"\"");
    std::size_t backslashes = 0;
    for (const wchar_t character : std::wstring(arguments[i])) {
      if (character == L'\\') {
        ++backslashes;
        line += character;
        continue;
      }
      if (character == L'"') {
        line.append(backslashes + 1, L'\\');
      }
      backslashes = 0;
      line += character;
    }
    line.append(backslashes, L'\\');
    line += L'"';
  }
  return line;
}

std::string ConsoleText() {
  const HANDLE screen =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(screen, &info);
  std::string text;
  std::string blankRows;
  for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
    std::wstring cells(static_cast<std::size_t>(info.dwSize.X), L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(screen, cells.data(), static_cast<DWORD>(cells.size()), {0, row},
                                &read);
    cells.resize(read);
    cells.erase(cells.find_last_not_of(L' ') + 1);
    if (cells.empty()) {
      blankRows += '\n';
    } else {
      text += blankRows + Utf8Of(cells) + '\n';
      blankRows.clear();
    }
  }
  CloseHandle(screen);
  return text;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: console_run PROGRAM [ARGUMENT]...\n");
    return kCannotRun;
  }
  // A console of our own, which the program shares as a console window's
  // programs do; our standard output stays where it was.
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  FreeConsole();
  if (!AllocConsole()) {
    std::fprintf(stderr, "console_run: no console (error %lu)\n", GetLastError());
    return kCannotRun;
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES; // all three none
  PROCESS_INFORMATION process{};
  std::wstring line = CommandLine(argc - 1, argv + 1);
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    std::fprintf(stderr, "console_run: cannot start it (error %lu)\n", GetLastError());
    return kCannotRun;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = kCannotRun;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);

  const std::string text = ConsoleText();
  DWORD written = 0;
  WriteFile(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  return static_cast<int>(status);
}
