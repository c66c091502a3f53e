// Standard output and standard error for the length of a run. Windows starts
// a program linked for the window subsystem without them, also from a
// console: there they are written to the console the program was started
// from, attached at the first write (so that a window started from a console
// stays free of it until it has something to say), as UTF-16, so that
// umlauts show whatever the console's code page. Where they lead to a file
// or a pipe, and on other systems, nothing changes.
#pragma once

#include <memory>

namespace platform {

class ParentConsole {
public:
  ParentConsole();
  ~ParentConsole();
  ParentConsole(const ParentConsole&) = delete;
  ParentConsole& operator=(const ParentConsole&) = delete;

private:
  struct Streams;
  std::unique_ptr<Streams> streams_;
};

} // namespace platform
