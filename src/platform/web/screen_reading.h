// What a screen reader is told about the screen: its rows as text, each with
// its spoken form (spoken_text.h), a label for the picture and the program's
// description of it, and what is new since it last looked, in reading order
// (reading_order.h) and spoken: what the program says the last step did, the
// texts that changed (all of a screen drawn anew: a dialog's title in its
// frame, result lines, the error line), the sentences of the description
// that changed, the input field that has the cursor, with its text, and the
// text a bar of another background moved onto (the chosen item of a menu).
#pragma once

#include "platform/machine.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ScreenReading {
  std::vector<std::string> rows;        // UTF-8, every character of the screen
  std::vector<std::string> spokenRows;  // each row's words as spoken
  std::string label;                    // what the picture shows, in German, spoken
  std::vector<std::string> description; // the program's sentences on the picture, spoken
  std::vector<std::string> news;        // lines to announce, frames and runs of blanks left out
};

class ScreenReader {
public:
  // Compares the screen with what it read last time; takes the machine's announcements.
  ScreenReading Read(Machine& machine);

private:
  ScreenMode mode_ = ScreenMode::Text;
  int generation_ = -1;                // the screen's clears, as read last time
  std::vector<std::string> described_; // the description as read last time
  std::vector<std::string> rows_;      // code page, as read last time
  TextScreen text_;                    // the text screen as read last time
  std::string field_;                  // the field last announced
};

} // namespace platform
