#pragma once

#include "platform/machine.h"

#include <string>

// The copy report of one run: each line on the text screen, below the lines
// before it (scrolling up once the screen is full; a cleared screen starts
// again at the top), and on standard output. A name that is no text, or
// holds a line break, shows with '?' in its place.
class CopyReport {
public:
  explicit CopyReport(platform::Machine& pc) : pc_(pc) {}
  void Show(const std::string& utf8);
  // Whether a line could not be written to standard output.
  bool Lost() const { return lost_; }

private:
  platform::Machine& pc_;
  int nextRow_ = 1;
  int generation_ = -1;
  bool lost_ = false;
};

// The line with every byte that is no UTF-8 character, and every control
// character, as '?'.
std::string PrintableLine(const std::string& bytes);
