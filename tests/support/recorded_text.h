// What the graphics screen shows as text: the characters printed into its cells.
#pragma once

#include "platform/codepage.h"
#include "platform/machine.h"

#include <string>

namespace testing_support {

// count cells of row from col (both from 1), as UTF-8; a cell never printed is a blank.
inline std::string RecordedText(const platform::Machine& machine, int row, int col, int count) {
  std::string text;
  for (int c = col; c < col + count; ++c) {
    const unsigned char ch = machine.Graphics().RecordedChar(row, c);
    text += static_cast<char>(ch == 0 ? ' ' : ch);
  }
  return platform::ToUtf8(text);
}

// The whole row without its trailing blanks.
inline std::string RecordedRow(const platform::Machine& machine, int row) {
  std::string text = RecordedText(machine, row, 1, 80);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

} // namespace testing_support
