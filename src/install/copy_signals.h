#pragma once

#include <memory>

namespace install {

// While the copy runs: a request to end the program (on Linux TERM, INT
// and HUP; on Windows Ctrl+C and Ctrl+Break) asks the copy to stop, so
// that it can clean up first, and a report pipe that was closed does not
// end the program. Afterwards all is as before.
class CopySignals {
public:
  CopySignals();
  ~CopySignals();
  CopySignals(const CopySignals&) = delete;
  CopySignals& operator=(const CopySignals&) = delete;
  bool StopRequested() const;

private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

} // namespace install
