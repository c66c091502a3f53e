// Play-script pieces for the Extras tasks and the rows their screens show.
#pragma once

#include "platform/codepage.h"
#include "support/dialog_keys.h"
#include "support/play_run.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace extras_test {

using testing_support::FieldKeys;

inline const std::string kToExtras = "key s\nkey s\nkey e\n";

// Code-page characters of a UTF-8 text.
inline int Length(const std::string& text) {
  return static_cast<int>(platform::FromUtf8(text).value().size());
}

// The text with blanks up to the width.
inline std::string Padded(const std::string& text, int width = 80) {
  return text + std::string(static_cast<std::size_t>(std::max(0, width - Length(text))), ' ');
}

// Row 2 of the graphics screen: the headline centred, rounding half up.
inline std::string HeadlineRow(const std::string& text) {
  const int col = std::max(1, (80 - Length(text) + 1) / 2);
  return Padded(std::string(static_cast<std::size_t>(col - 1), ' ') + text);
}

// Row 28 of a graph screen: the text and the menu hint from column 63.
inline std::string StatusRow(const std::string& text) {
  return Padded(text, 62) + ">m<...zum Menü !  ";
}

// Rows 24 to 28 as the screen shows them, empty ones blank.
struct PanelRows {
  std::string rows[5];
};

inline void ExpectPanel(const testing_support::Snapshot& snap, const std::string& headline,
                        const PanelRows& panel, const std::string& what) {
  EXPECT_EQ(snap.mode, "mode 12") << what;
  EXPECT_EQ(snap.Row(2), HeadlineRow(headline)) << what;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(snap.Row(24 + i), Padded(panel.rows[i])) << what << ", row " << 24 + i;
  }
  EXPECT_EQ(snap.Row(28), StatusRow(panel.rows[4])) << what << ", row 28";
}

// The x row of the value table.
inline const std::string kXRow =
    "   x :    -3      -2      -1       0       1       2       3       4";

// The rule between the rows of the three-row table.
inline std::string RuleRow() {
  std::string row = "  ";
  for (int i = 0; i < 74; ++i) {
    row += "\u2500";
  }
  return row;
}

} // namespace extras_test
