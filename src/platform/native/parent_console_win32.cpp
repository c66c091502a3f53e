/*
 * Gives std::cout and std::cerr a stream buffer that writes to the console in UTF-16, unless their
 * handle leads to a file, pipe or other device. Bytes collect in the buffer until a newline, a
 * flush or the end of the run, then whole characters are converted and written. The console is
 * looked for at the first such write. The destructors put the former stream buffers back.
 */
#include "platform/native/parent_console.h"

#include <iostream>
#include <streambuf>
#include <string>
#include <windows.h>

namespace platform {

namespace {

// GetConsoleMode succeeds only for console handles, which makes it the test.
bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

// A file, a pipe or a device the C library writes to as it is.
bool LeadsElsewhere(HANDLE handle) {
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN && !IsConsole(handle);
}

// How many bytes of UTF-8 text end on a whole character.
std::size_t WholeCharacters(const std::string& text) {
  // Looks back for the last lead byte. "a" and a lone C3 give 1, as C3 needs a second byte; with
  // BC after it the result is 3. Three continuation bytes in a row end the loop and count as the
  // end of a full four-byte character.
  for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if ((byte & 0xC0) != 0x80) { // the last character's first byte
      const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
      return back >= length ? text.size() : text.size() - back;
    }
  }
  return text.size();
}

// No put area is set up, so single characters arrive through overflow and longer texts through
// xsputn, and both end in pending_.
class ConsoleBuffer : public std::streambuf {
public:
  explicit ConsoleBuffer(DWORD stream) : stream_(stream) {}
  ~ConsoleBuffer() override {
    Flush();
    if (opened_) {
      CloseHandle(console_);
    }
  }
  ConsoleBuffer(const ConsoleBuffer&) = delete;
  ConsoleBuffer& operator=(const ConsoleBuffer&) = delete;

protected:
  int_type overflow(int_type character) override {
    if (!traits_type::eq_int_type(character, traits_type::eof())) {
      const char byte = traits_type::to_char_type(character);
      xsputn(&byte, 1);
    }
    return traits_type::not_eof(character);
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    pending_.append(text, static_cast<std::size_t>(count));
    if (pending_.find('\n') != std::string::npos) {
      Flush();
    }
    return count;
  }
  int sync() override {
    Flush();
    return 0;
  }

private:
  void Flush() {
    const std::size_t whole = WholeCharacters(pending_);
    const int length = static_cast<int>(whole);
    // Without a console the text is dropped but still erased below, so pending_ does not grow
    // through a long run.
    if (whole > 0 && Console() != INVALID_HANDLE_VALUE) {
      std::wstring wide(static_cast<std::size_t>(
                            MultiByteToWideChar(CP_UTF8, 0, pending_.data(), length, nullptr, 0)),
                        L'\0');
      MultiByteToWideChar(CP_UTF8, 0, pending_.data(), length, wide.data(),
                          static_cast<int>(wide.size()));
      DWORD written = 0;
      WriteConsoleW(console_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    }
    pending_.erase(0, whole);
  }

  HANDLE Console() {
    if (looked_) {
      return console_;
    }
    // Set before the search, so a failed one is not repeated either.
    looked_ = true;
    if (const HANDLE own = GetStdHandle(stream_); IsConsole(own)) {
      console_ = own;
      return console_;
    }
    // Fails where the program has a console already (Wine gives it one).
    AttachConsole(ATTACH_PARENT_PROCESS);
    console_ = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    // Only a handle opened here is closed by the destructor; the process's own standard handle is
    // left alone.
    opened_ = console_ != INVALID_HANDLE_VALUE;
    return console_;
  }

  DWORD stream_;
  std::string pending_; // the start of a character whose rest is still to come
  bool looked_ = false;
  HANDLE console_ = INVALID_HANDLE_VALUE;
  bool opened_ = false;
};

// One standard stream sent to the console while the run lasts.
class Redirection {
public:
  Redirection(std::ostream& stream, DWORD which) : stream_(stream), buffer_(which) {
    if (!LeadsElsewhere(GetStdHandle(which))) {
      // What the stream holds goes out through its old buffer before the new one takes over.
      stream.flush();
      previous_ = stream.rdbuf(&buffer_);
    }
  }
  ~Redirection() {
    if (previous_ != nullptr) {
      // Flushed and restored before buffer_ is destroyed, since the standard streams live on and
      // must not keep a pointer to it.
      stream_.flush();
      stream_.rdbuf(previous_);
    }
  }
  Redirection(const Redirection&) = delete;
  Redirection& operator=(const Redirection&) = delete;

private:
  std::ostream& stream_;
  ConsoleBuffer buffer_;
  std::streambuf* previous_ = nullptr;
};

} // namespace

// Each stream has its own buffer and looks for the console by itself. For the second one attaching
// fails because the process is attached by then, and it opens CONOUT$ all the same.
struct ParentConsole::Streams {
  Redirection out{std::cout, STD_OUTPUT_HANDLE};
  Redirection error{std::cerr, STD_ERROR_HANDLE};
};

ParentConsole::ParentConsole() : streams_(std::make_unique<Streams>()) {}
// Defined here because unique_ptr needs the complete Streams to delete it.
ParentConsole::~ParentConsole() = default;

} // namespace platform
