// Play-script pieces for the intersection tasks and a check of their result rows.
#pragma once

#include "support/play_run.h"

#include <gtest/gtest.h>
#include <string>

namespace intersect_test {

inline const std::string kToLineParabola = "key s\nkey l\n";
inline const std::string kToTwoParabolas = "key s\nkey z\n";

// The row holds text from column 2 on, blanks everywhere else.
inline void ExpectRow(const testing_support::Snapshot& snap, int row, const std::string& text) {
  int length = 0;
  for (const char c : text) {
    length += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  }
  EXPECT_EQ(snap.Row(row), " " + text + std::string(static_cast<std::size_t>(79 - length), ' '))
      << "row " << row;
}

} // namespace intersect_test
