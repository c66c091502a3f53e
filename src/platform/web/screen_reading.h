// What a screen reader is told about the screen: its rows as text, a label
// for the picture, and what is new since it last looked: the rows that
// changed (a dialog's title in its frame, result lines, the error line), the
// input field that has the cursor, with its text, and the text a bar of
// another background moved onto (the chosen item of a menu).
#pragma once

#include "platform/machine.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ScreenReading {
  std::vector<std::string> rows; // UTF-8, every character of the screen
  std::string label;             // what the picture shows, in German
  std::vector<std::string> news; // lines to announce, frames and runs of blanks left out
};

class ScreenReader {
public:
  // Compares the screen with what it read last time.
  ScreenReading Read(const Machine& machine);

private:
  ScreenMode mode_ = ScreenMode::Text;
  std::vector<std::string> rows_; // code page, as read last time
  TextScreen text_;               // the text screen as read last time
  std::string field_;             // the field last announced
};

} // namespace platform
