#include "graph/graph_view.h"
#include "platform/machine.h"
#include "program/program_state.h"
#include "screen/window.h"
#include "support/recorded_text.h"
#include "support/scripted_machine.h"
#include "support/scripted_session.h"
#include "tasks/intersect/intersect_tasks.h"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace {

using testing_support::ScriptedMachine;
using testing_support::ScriptedSession;
namespace k = platform::key;

constexpr int kRed = 4;
constexpr int kDarkGrey = 8;
constexpr int kYellow = 14; // the panel

class IntersectionScreen : public testing::Test {
protected:
  void Fields(const std::vector<std::string_view>& texts) {
    for (const auto text : texts) {
      // An empty text types nothing and only moves on, which leaves that field blank.
      pc.Type(text).Key(k::kTab);
    }
    pc.Key(k::kPgDn);
  }
  void Command(char key) { pc.Key(platform::KeyOfChar(static_cast<unsigned char>(key))); }
  // Runs the task until it leaves or the keys are used up.
  std::optional<Transfer> Run(Entry task) {
    try {
      return task(pc.session);
    } catch (const platform::ProgramExit&) {
      return std::nullopt;
    }
  }
  // The pixel of the point (x, y) in units at the task's origin 320/200.
  int PixelAt(double x, double y, int scale = 20) {
    return pc.machine().Graphics().Pixel(320 + static_cast<int>(scale * x),
                                         200 - static_cast<int>(scale * y));
  }
  std::string TextRow(int row) { return testing_support::RecordedRow(pc.machine(), row); }

  ScriptedSession pc;
};

TEST_F(IntersectionScreen, LineAndParabolaAreRedAndTheParabolaStaysCurrent) {
  Fields({"2", "-1", "1", "0", "-4"});
  EXPECT_FALSE(Run(LineParabolaTask).has_value());
  EXPECT_EQ(PixelAt(1, 1), kRed);   // y = 2x - 1
  // 2 * (-1) - 1 and (-1)² - 4 are both -3, so this is one of the intersection points.
  EXPECT_EQ(PixelAt(-1, -3), kRed); // on both
  EXPECT_EQ(PixelAt(0, -4), kRed);  // y = x² - 4
  EXPECT_EQ(PixelAt(1.5, -1.75), kRed);
  EXPECT_EQ(PixelAt(2, 2), kYellow); // on neither
  EXPECT_EQ(PixelAt(3, -3), kYellow);
  EXPECT_EQ(
      (std::vector<double>{pc.session.graph.cur.a, pc.session.graph.cur.b, pc.session.graph.cur.c}),
      (std::vector<double>{1, 0, -4}));
  EXPECT_EQ(pc.session.graph.view.originX, 320);
  EXPECT_EQ(pc.session.graph.view.originY, 200);
  EXPECT_EQ(pc.session.graph.view.colourScheme, 2);
  EXPECT_EQ(pc.machine().Background(), 11);
  EXPECT_EQ(pc.machine().Foreground(), 15);
}

TEST_F(IntersectionScreen, TwoParabolasAreDarkGreyAndLeaveTheCurrentFunction) {
  // These values differ from the entries, so a task that stored one of its parabolas as the
  // current function would be noticed.
  pc.session.graph.cur.a = 7;
  pc.session.graph.cur.b = 8;
  pc.session.graph.cur.c = 9;
  Fields({"1", "", "", "-1", "", "2"});
  EXPECT_FALSE(Run(TwoParabolasTask).has_value());
  EXPECT_EQ(PixelAt(2, 4), kDarkGrey);  // y = x²
  EXPECT_EQ(PixelAt(0, 2), kDarkGrey);  // y = -x² + 2
  EXPECT_EQ(PixelAt(-1, 1), kDarkGrey); // on both
  EXPECT_EQ(PixelAt(2, -2), kDarkGrey);
  EXPECT_EQ(PixelAt(0.5, 1), kYellow);
  EXPECT_EQ(
      (std::vector<double>{pc.session.graph.cur.a, pc.session.graph.cur.b, pc.session.graph.cur.c}),
      (std::vector<double>{7, 8, 9}));
  EXPECT_EQ(pc.machine().Background(), 12);
}

struct TaskFields {
  Entry task;
  std::vector<std::string_view> fields;
};

TEST_F(IntersectionScreen, ZoomAndGridRedrawOnlyThePanel) {
  const TaskFields runs[] = {{LineParabolaTask, {"0", "-1", "1", "0", "-1"}},
                             {TwoParabolasTask, {"1", "0", "-1", "2", "0", "0"}}};
  for (const auto& [task, fields] : runs) {
    // Both runs expect the same final scale and grid, so the second must not start from what the
    // first one left.
    pc.Restart();
    Fields(fields);
    // The scale goes 20, 25, 20, 15, and the single r leaves the grid on.
    for (const char key : {'g', 'r', 'k', 'k'}) {
      Command(key);
    }
    // Taken before the run, since only the growth of the counter matters. Four redraws follow, and
    // if one of them cleared the whole screen the sum below would be too high.
    const int generation = pc.machine().ScreenGeneration();
    EXPECT_FALSE(Run(task).has_value());
    EXPECT_EQ(pc.session.graph.view.scale, 15);
    EXPECT_EQ(pc.session.graph.view.gridFlag, true);
    // Cleared for the dialog and for the graph screen only.
    EXPECT_EQ(pc.machine().ScreenGeneration(), generation + 2);
    // The title and the first result row are written once, so finding them here shows that the
    // redraws left the text around the panel alone.
    EXPECT_NE(TextRow(2).find("Schnittpunkte"), std::string::npos);
    EXPECT_EQ(TextRow(24).find("Gleichsetzen"), 1);
  }
}

TEST_F(IntersectionScreen, RedrawFollowsScaleAndGrid) {
  Fields({"0", "-1", "1", "0", "-1"});
  Command('g');
  EXPECT_FALSE(Run(LineParabolaTask).has_value());
  EXPECT_EQ(PixelAt(2, 3, 25), kRed);    // the parabola at scale 25
  // At scale 20 this point is the pixel (360, 140). At scale 25 the same pixel stands for (1.6,
  // 2.4), and the curve passes below it at 1.56.
  EXPECT_EQ(PixelAt(2, 3, 20), kYellow); // the old picture is gone
  // The parabola is at 15 for x = 4, so this pixel is free of the curve. It stays yellow without
  // the grid and turns red with it.
  EXPECT_EQ(PixelAt(4, 4, 25), kYellow);
  pc.Restart();
  Fields({"0", "-1", "1", "0", "-1"});
  Command('g');
  Command('r');
  EXPECT_FALSE(Run(LineParabolaTask).has_value());
  EXPECT_EQ(PixelAt(2, 3, 25), kRed);
  EXPECT_EQ(PixelAt(4, 4, 25), kRed); // a grid dot
}

TEST_F(IntersectionScreen, RestartKeepsEntriesScaleAndGrid) {
  Fields({"0", "-1", "1", "0", "-1"});
  Command('g');
  Command('r');
  Command('d');
  const auto next = Run(LineParabolaTask);
  ASSERT_TRUE(next.has_value());
  ASSERT_EQ(next->entry, LineParabolaTask);
  pc.Key(k::kPgDn);
  EXPECT_FALSE(Run(next->entry).has_value());
  EXPECT_EQ(PixelAt(2, 3, 25), kRed);
  EXPECT_EQ(PixelAt(4, 4, 25), kRed);
  EXPECT_EQ(pc.machine().BeepCount(), 0);
}

TEST_F(IntersectionScreen, ARejectedEntryKeepsTheTextScreen) {
  // The factor of x² is 0 in both cases: the third field for the line task and the fourth, a2, for
  // the two parabolas.
  const TaskFields runs[] = {{LineParabolaTask, {"1", "2", "0", "4", "5"}},
                             {TwoParabolasTask, {"1", "2", "3", "0", "5", "6"}}};
  for (const auto& [task, fields] : runs) {
    pc.Restart();
    Fields(fields);
    const int generation = pc.machine().ScreenGeneration();
    const int beeps = pc.machine().BeepCount();
    EXPECT_FALSE(Run(task).has_value());
    EXPECT_EQ(pc.machine().BeepCount(), beeps + 1);
    EXPECT_EQ(pc.machine().Mode(), platform::ScreenMode::Text);
    EXPECT_EQ(pc.machine().ScreenGeneration(), generation + 1); // the first clear only
    // The first field still shows its entry, padded with blanks to the eight cells that are read.
    EXPECT_EQ(pc.TextAt(9, 15, 8), "1       ");
  }
}

} // namespace
