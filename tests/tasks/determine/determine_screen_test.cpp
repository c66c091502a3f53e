// The graph screens of the determination tasks, pixel by pixel.
#include "graph/coordinate_system.h"
#include "graph/graph_commands.h"
#include "graph/graph_view.h"
#include "program/program_state.h"
#include "screen/window.h"
#include "support/case_name.h"
#include "support/scripted_machine.h"
#include "support/scripted_session.h"
#include "tasks/determine/determine_tasks.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using testing_support::ScriptedMachine;
using testing_support::ScriptedSession;
namespace k = platform::key;

// Each test gets its own scripted session. Run queues the input in advance and lets the task use
// it up, so that the finished graph screen can then be read pixel by pixel through Graphics and
// TextColours.
class DeterminationScreen : public testing::Test {
protected:
  // Fills the dialog and runs the task until it waits for input that is not there.
  void Run(Entry task, const std::vector<std::string>& entries, std::string_view commands = "") {
    // The Tab after an entry moves on to the next field, so the entries must stand in the order of
    // the dialog's fields.
    for (const auto& entry : entries) {
      pc.Type(entry).Key(k::kTab);
    }
    // PgDn closes the dialog, so the commands typed after it are read by the graph screen and not
    // by a field.
    pc.Key(k::kPgDn).Type(commands);
    // The queue has to be complete before the task starts, as nothing is added while it runs. The
    // exception marks the point where the keys are used up, and a task that returns by itself
    // fails here.
    EXPECT_THROW(task(pc.session), platform::ProgramExit);
  }
  const platform::GraphicsScreen& Graphics() const { return pc.machine().Graphics(); }

  // The colours of the pixels of the cells text was printed into in a row.
  std::set<int> TextColours(int row) {
    // A set drops repeated colours, so a row printed in one colour gives two values, background
    // and text. A row without text gives the empty set and cannot match.
    std::set<int> colours;
    for (int col = 1; col <= platform::GraphicsScreen::kColumns; ++col) {
      if (pc.machine().Graphics().RecordedChar(row, col) == 0) {
        continue;
      }
      // Rows and columns count from 1 and a cell is 8 pixels wide and 16 high. Row 2 therefore
      // covers y = 16 to 31, and column 1 covers x = 0 to 7.
      for (int y = 16 * (row - 1); y < 16 * row; ++y) {
        for (int x = 8 * (col - 1); x < 8 * col; ++x) {
          colours.insert(pc.machine().Graphics().Pixel(x, y));
        }
      }
    }
    return colours;
  }

  ScriptedSession pc;
};

struct ColourCase {
  const char* what;
  Entry task;
  std::vector<std::string> entries;
  int background;
  int title;
  int results;
  ResultTag tag;
  // The expected function is x² + px + q. Zeros 1 and 3 give p = -(1 + 3) = -4 and q = 1 * 3 = 3,
  // and the vertex (2, -1) gives (x - 2)² - 1, which is the same function.
  double p, q;
};

void PrintTo(const ColourCase& c, std::ostream* out) {
  *out << c.what;
}

class TaskColours : public DeterminationScreen, public testing::WithParamInterface<ColourCase> {};

TEST_P(TaskColours, TitleAndResultLinesInTheTasksColours) {
  const ColourCase& c = GetParam();
  Run(c.task, c.entries);
  EXPECT_EQ(pc.machine().Graphics().Pixel(0, 0), c.background);
  // Comparing whole sets also catches a third colour in the row, which a check for the title
  // colour alone would miss.
  EXPECT_EQ(TextColours(2), (std::set<int>{c.background, c.title}));
  EXPECT_EQ(TextColours(24), (std::set<int>{c.background, c.results}));
  EXPECT_EQ(TextColours(25), (std::set<int>{c.background, c.results}));
  const ProgramState& s = pc.session.program;
  EXPECT_EQ(s.resultTag, c.tag);
  EXPECT_EQ(pc.session.graph.cur.a, 1);
  EXPECT_EQ(pc.session.graph.cur.b, c.p);
  EXPECT_EQ(pc.session.graph.cur.c, c.q);
  EXPECT_EQ(ColourSchemeOf(pc.session.graph.view.colourScheme).panel, 14);
  // With the origin at 320/200 this check and the last one both land on pixel (519, 51), once by
  // way of the view and once by fixed numbers.
  EXPECT_EQ(pc.machine().Graphics().Pixel(pc.session.graph.view.originX + 199,
                                          pc.session.graph.view.originY - 149),
            14)
      << "panel around (320, 200)";
  EXPECT_EQ(pc.machine().Graphics().Pixel(320 + 199, 200 - 149), 14);
}

INSTANTIATE_TEST_SUITE_P(
    All, TaskColours,
    testing::Values(
        ColourCase{"FromZeros", FromZerosTask, {"1", "3"}, 10, 1, 15, ResultTag::FromZeros, -4, 3},
        ColourCase{
            "FromVertex", FromVertexTask, {"2", "-1"}, 1, 14, 15, ResultTag::FromVertex, -4, 3},
        ColourCase{"FromTwoPoints",
                   FromTwoPointsTask,
                   {"1", "0", "3", "0"},
                   6,
                   4,
                   8,
                   ResultTag::FromTwoPoints,
                   -4,
                   3}),
    testing_support::ByWhat());

struct Pixel {
  int x, y;
};

// The pixels where the screen differs from a plain redraw of the panel and the curve.
std::vector<Pixel> MarksBesideTheCurve(Session& session) {
  const platform::GraphicsScreen& screen = session.machine.Graphics();
  platform::GraphicsScreen shown = screen;
  RedrawGraph(session.machine.Graphics(), session.graph);
  std::vector<Pixel> marks;
  for (int y = 0; y < platform::GraphicsScreen::kHeight; ++y) {
    for (int x = 0; x < platform::GraphicsScreen::kWidth; ++x) {
      if (shown.Pixel(x, y) != screen.Pixel(x, y)) {
        EXPECT_EQ(shown.Pixel(x, y), 8) << x << "," << y;
        marks.push_back({x, y});
      }
    }
  }
  return marks;
}

struct MarkCase {
  const char* what;
  std::vector<std::string> entries;
  // Centres are in pixels, 320 + 20x and 200 - 20y. The point (9.45, 0) lies 189 pixels to the
  // right and is marked at 509, while 9.5 gives 190 and is left out.
  std::vector<Pixel> centres; // of the circles drawn
};

void PrintTo(const MarkCase& c, std::ostream* out) {
  *out << c.what;
}

class PointMarks : public DeterminationScreen, public testing::WithParamInterface<MarkCase> {};

TEST_P(PointMarks, CircleTheGivenPointsInsideTheClipLimits) {
  Run(FromTwoPointsTask, GetParam().entries);
  const auto marks = MarksBesideTheCurve(pc.session);
  const auto& centres = GetParam().centres;
  std::vector<int> around(centres.size(), 0);
  for (const Pixel& mark : marks) {
    // When no centre is expected the inner loop never runs, so a single mark anywhere fails the
    // test.
    bool nearCentre = false;
    for (std::size_t i = 0; i < centres.size(); ++i) {
      const double distance = std::hypot(mark.x - centres[i].x, mark.y - centres[i].y);
      // The band of 2 to 4 pixels takes in a small circle with its rounding, but neither a dot on
      // the centre nor a stray pixel further out.
      if (distance >= 2 && distance <= 4) {
        nearCentre = true;
        ++around[i];
      }
    }
    EXPECT_TRUE(nearCentre) << "a mark at " << mark.x << "," << mark.y;
  }
  for (std::size_t i = 0; i < centres.size(); ++i) {
    // A lower bound is used since pixels hidden by an equal colour are missing from the marks.
    EXPECT_GE(around[i], 10) << "circle around " << centres[i].x << "," << centres[i].y;
  }
}

// At scale 20 a point is marked while 20 |x| < 190 and 20 |y| < 140.
INSTANTIATE_TEST_SUITE_P(
    All, PointMarks,
    testing::Values(MarkCase{"BothZeros", {"1", "0", "3", "0"}, {{340, 200}, {380, 200}}},
                    MarkCase{"RightOfTheLimit", {"9.5", "0", "0", "0"}, {{320, 200}}},
                    MarkCase{"JustInsideRight", {"9.45", "0", "0", "0"}, {{509, 200}, {320, 200}}},
                    MarkCase{"AboveTheLimit", {"1", "7", "-1", "6.95"}, {{300, 61}}},
                    MarkCase{"FarOutside", {"20", "0", "-20", "0"}, {}}),
    testing_support::ByWhat());

// The helper compares the screen left by the command with one more redraw. No difference means
// that the command's own redraw had already dropped the circles.
TEST_F(DeterminationScreen, MarksAreGoneAfterTheNextRedraw) {
  for (const char* command : {"g", "k", "r"}) {
    SetUp();
    Run(FromTwoPointsTask, {"1", "0", "3", "0"}, command);
    EXPECT_TRUE(MarksBesideTheCurve(pc.session).empty()) << command;
  }
  // The last command of the loop was r, which switched the grid on.
  EXPECT_EQ(pc.session.graph.view.gridFlag, true);
}

} // namespace
