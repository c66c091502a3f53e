/*
 * Prints to a machine that has no screen and compares its snapshot, line by line, with the layout
 * expected in text and in graphics mode. The backend stands in for the user and the loudspeaker,
 * and the snapshot is cut into lines, so that a row of the screen is found by its index.
 */
#include "platform/codepage.h"
#include "platform/headless/snapshot.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

class NoInput : public platform::Backend {
public:
  // These tests never need a key; a wait for one would end in this exception instead of hanging.
  void AwaitInput(platform::Machine&) override { throw platform::ProgramExit{0}; }
  void Beep(platform::Machine&) override {}
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

TEST(Snapshot, TextModeListsCharactersAndAttributes) {
  NoInput backend;
  platform::Machine machine(backend);
  machine.SetMode(platform::ScreenMode::Text, 1, 3);
  machine.Locate(2, 79);
  machine.Print("für"_cp); // wraps after column 80
  machine.Beep();
  const auto lines = Lines(platform::SnapshotText(machine));
  // Three heading lines, 25 text rows, the attribute heading and 25 attribute rows: screen row n
  // is lines[n + 2], so row 2 is lines[4].
  ASSERT_EQ(lines.size(), 3u + 25 + 1 + 25);
  EXPECT_EQ(lines[0], "mode 0");
  EXPECT_EQ(lines[1], "beeps 1");
  EXPECT_EQ(lines[2], "--- text");
  EXPECT_EQ(lines[4], std::string(78, ' ') + "fü");
  EXPECT_EQ(lines[5], "r" + std::string(79, ' '));
  EXPECT_EQ(lines[28], "--- attributes");
  // Two digits a cell, the third argument of SetMode before the second, so a row is 160 characters
  // long.
  std::string attributes;
  for (int i = 0; i < 80; ++i) {
    attributes += "31";
  }
  EXPECT_EQ(lines[29], attributes);
}

TEST(Snapshot, GraphicsModeListsRecordedCellsOnly) {
  NoInput backend;
  platform::Machine machine(backend);
  machine.SetMode(platform::ScreenMode::Graphics, 4, 3);
  machine.Locate(30, 1);
  machine.Print("x");
  machine.Graphics().Line(0, 0, 639, 479, 15); // pixels are no text
  const auto lines = Lines(platform::SnapshotText(machine));
  // No attribute part follows in graphics mode, so row 30 is the last line, lines[32].
  ASSERT_EQ(lines.size(), 3u + 30);
  EXPECT_EQ(lines[0], "mode 12");
  EXPECT_EQ(lines[3], std::string(80, ' '));
  EXPECT_EQ(lines[32], "x" + std::string(79, ' '));
}

} // namespace
