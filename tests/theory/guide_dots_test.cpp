// The dotted guide lines: each dot one pixel with its beep, in drawing order
// between the example lines, and keys typed meanwhile kept for the page's end.
#include "page_machine.h"
#include "page_texts.h"
#include "program/transfer.h"
#include "support/case_name.h"
#include "support/recorded_text.h"
#include "theory/theory.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace {

using namespace theory_test;
namespace k = platform::key;

// The pixel of the coordinate origin on these pages. One unit is 20 pixels here and screen y grows
// downwards, so the point (-5, 2) lies at (422 - 100, 190 - 40) = (322, 150).
constexpr int kOx = 422;
constexpr int kOy = 190;

using Dot = std::pair<int, int>;

// count dots from (x, y), each (dx, dy) on from the one before.
struct DotLine {
  // The last dot is count - 1 steps from the first: {422, 190, 0, 20, 5} ends at (422, 270).
  int x, y, dx, dy, count;
  // Both rows are text rows counted from 1, as in PageBackend::textRows, and must follow the
  // example rows in page_texts.h.
  int rowBefore; // the example line drawn just before the dots
  int rowAfter;  // and the one just after them
};

struct DotsCase {
  const char* what;
  Entry routine;
  // ShowPage queues one Enter for each of them, so the routine stops at the page under test.
  int pagesBefore;
  int beepsBefore; // sounded by the pages before
  int colour;
  std::vector<DotLine> lines;
  // Stated separately from lines; OneBeepForEachDot checks that the two agree.
  int beeps;
  // Must not be white yet at the last beep. On basics 2 it lies on the white y axis, but the last
  // dot has coloured it blue by then.
  Dot onParabola; // drawn after the dots
};

void PrintTo(const DotsCase& c, std::ostream* os) {
  *os << c.what;
}

// In the three form cases two dot lines run from the axes and meet near or at the vertex. For
// "vertex form" one goes from (322, 190) up to (322, 150), the other from (422, 150) left to the
// same pixel, so the last dot repeats an earlier one and still counts: 3 + 6 = 9 beeps. "basics 3"
// starts after the five beeps of page 2.
const DotsCase kDots[] = {
    {"vertex form",
     ShowVertexFormTheory,
     0,
     0,
     kYellow,
     {{kOx - 100, kOy, 0, -20, 3, 13, 14}, {kOx, kOy - 40, -20, 0, 6, 14, 16}},
     9,
     {kOx - 100, kOy - 40}},
    {"normal form",
     ShowNormalFormTheory,
     0,
     0,
     kYellow,
     {{kOx + 80, kOy, 0, -20, 4, 15, 17}, {kOx, kOy - 60, 20, 0, 5, 15, 17}},
     9,
     {kOx + 80, kOy - 60}},
    {"general form",
     ShowGeneralFormTheory,
     0,
     0,
     kYellow,
     {{kOx - 36, kOy, 0, 2, 33, 16, 17}, {kOx, kOy + 64, -2, 0, 19, 16, 17}},
     52,
     {kOx - 20, kOy + 40}},
    {"basics 1", ShowBasicsTheory, 0, 0, kBlue, {}, 0, {kOx + 20, kOy - 20}},
    {"basics 2", ShowBasicsTheory, 1, 0, kBlue, {{kOx, kOy, 0, 20, 5, 12, 14}}, 5, {kOx, kOy + 80}},
    {"basics 3",
     ShowBasicsTheory,
     2,
     5,
     kBlue,
     {{kOx, kOy, 0, -20, 4, 13, 15}},
     4,
     {kOx, kOy - 60}},
};

// Keeps the drawing order, line after line, because the tests match dot i with beep i of the page.
// A dot shared by two lines stays in the list twice.
std::vector<Dot> DotsOf(const DotsCase& c) {
  std::vector<Dot> dots;
  for (const DotLine& line : c.lines) {
    for (int i = 0; i < line.count; ++i) {
      dots.emplace_back(line.x + i * line.dx, line.y + i * line.dy);
    }
  }
  return dots;
}

int At(const Frame& frame, Dot dot) {
  // The same row-after-row index that PageBackend::Beep fills. There is no range check, so the dot
  // must lie on the screen.
  return frame[static_cast<std::size_t>(dot.second * platform::GraphicsScreen::kWidth + dot.first)];
}

// The pixels of the coordinate-system panel that differ between two frames.
std::vector<Dot> PanelChanges(const Frame& before, const Frame& after) {
  // Leaves out the example text, which may change between two beeps: it starts at column 3 and has
  // at most 24 characters, so it ends before x = 208, while this window starts at x = 222.
  std::vector<Dot> changed;
  for (int y = kOy - 150; y <= kOy + 150; ++y) {
    for (int x = kOx - 200; x <= kOx + 200; ++x) {
      if (At(before, {x, y}) != At(after, {x, y})) {
        changed.emplace_back(x, y);
      }
    }
  }
  return changed;
}

class GuideDots : public testing::TestWithParam<DotsCase> {
protected:
  void ShowPage() {
    pc.Key(k::kEnter, GetParam().pagesBefore);
    // Once the queued keys are used up, AwaitInput throws ProgramExit. That leaves the routine
    // with the finished page still in pc, ready to be examined.
    EXPECT_THROW(GetParam().routine(pc.session), platform::ProgramExit);
  }
  PageMachine pc;
};

TEST_P(GuideDots, OneBeepForEachDot) {
  ShowPage();
  const DotsCase& c = GetParam();
  EXPECT_EQ(DotsOf(c).size(), static_cast<std::size_t>(c.beeps));
  EXPECT_EQ(pc.machine().BeepCount(), c.beepsBefore + c.beeps);
}

// At each beep exactly its dot has appeared in the panel since the beep
// before, unless an earlier dot already lies there.
TEST_P(GuideDots, EachBeepFollowsItsDot) {
  ShowPage();
  const DotsCase& c = GetParam();
  const std::vector<Dot> dots = DotsOf(c);
  const auto& frames = pc.backend().frames;
  // Fatal on a mismatch, since the loop below indexes frames by the dot number.
  ASSERT_EQ(frames.size(), static_cast<std::size_t>(c.beepsBefore) + dots.size());
  for (std::size_t i = 0; i < dots.size(); ++i) {
    const Frame& frame = frames[static_cast<std::size_t>(c.beepsBefore) + i];
    EXPECT_EQ(At(frame, dots[i]), c.colour) << "dot " << i;
    // The first dot has no earlier frame, or one that shows the page before, so there is nothing
    // to compare it with.
    if (i == 0) {
      continue;
    }
    // Searches the dots before i. In "vertex form" dot 8 equals dot 2, both (322, 150), so the
    // picture must not change at that beep.
    const bool repeated = std::find(dots.begin(), dots.begin() + static_cast<long>(i), dots[i]) !=
                          dots.begin() + static_cast<long>(i);
    const std::vector<Dot> expected = repeated ? std::vector<Dot>{} : std::vector<Dot>{dots[i]};
    EXPECT_EQ(PanelChanges(frames[static_cast<std::size_t>(c.beepsBefore) + i - 1], frame),
              expected)
        << "dot " << i;
  }
}

// The dots come between their example lines, and the parabola after them.
TEST_P(GuideDots, DrawnInTheirPlaceOfTheExample) {
  ShowPage();
  const DotsCase& c = GetParam();
  const auto& rows = pc.backend().textRows;
  // Runs on across all dot lines. For basics 3 it starts at 5, past the frames of page 2.
  std::size_t beep = static_cast<std::size_t>(c.beepsBefore);
  for (const DotLine& line : c.lines) {
    for (int i = 0; i < line.count; ++i, ++beep) {
      ASSERT_LT(beep, rows.size());
      // In "vertex form" beeps 0 to 2 need row 13 without row 14, and beeps 3 to 8 need row 14
      // without row 16.
      EXPECT_TRUE(rows[beep].contains(line.rowBefore)) << "beep " << beep;
      EXPECT_FALSE(rows[beep].contains(line.rowAfter)) << "beep " << beep;
    }
  }
  const auto& frames = pc.backend().frames;
  // Basics 1 has no beeps and therefore no frames; for it the finished picture alone is checked.
  if (!frames.empty()) {
    EXPECT_NE(At(frames.back(), c.onParabola), kWhite);
  }
  EXPECT_EQ(pc.Pixel(c.onParabola.first, c.onParabola.second), kWhite);
}

INSTANTIATE_TEST_SUITE_P(All, GuideDots, testing::ValuesIn(kDots), testing_support::ByWhat());

struct TypeAheadCase {
  const char* what;
  Entry routine;
  int keysWaiting; // for the program, one a page it waits on
  // Beeps count from 1 over the whole routine, not page by page.
  std::map<int, std::vector<platform::KeyCode>> typedAtBeep;
  int beeps;
  // A key typed during the dots is already buffered when its page ends, so that page adds nothing
  // here.
  int waits; // pages that found no key typed
  bool keyLeft;
  const PageTexts* lastPage;
  Dot onParabola;
};

void PrintTo(const TypeAheadCase& c, std::ostream* os) {
  *os << c.what;
}

const platform::KeyCode kX = platform::KeyOfChar('x');
const platform::KeyCode kY = platform::KeyOfChar('y');

class TypeAhead : public testing::TestWithParam<TypeAheadCase> {};

// A key typed while the dots are drawn waits until the page is complete and
// then ends it, one page for each key.
TEST_P(TypeAhead, KeysTypedDuringTheDotsEndThePageWhenItIsComplete) {
  const TypeAheadCase& c = GetParam();
  PageMachine pc;
  // These keys stay in the backend until the machine waits, whereas those in keysAtBeep enter its
  // buffer while the beep sounds. If a typed key got lost, the wait would find no input and
  // ProgramExit would fail the test.
  pc.Key(k::kEnter, c.keysWaiting);
  pc.backend().keysAtBeep = c.typedAtBeep;
  EXPECT_EQ(c.routine(pc.session).kind, Transfer::Kind::MainMenu);
  // The full count shows that the typed key did not cut the dots short.
  EXPECT_EQ(pc.machine().BeepCount(), c.beeps);
  EXPECT_EQ(pc.backend().waits, c.waits);
  EXPECT_EQ(pc.machine().InputWaiting(), c.keyLeft);
  EXPECT_EQ(testing_support::RecordedRow(pc.machine(), 2), ScreenRows(*c.lastPage)[1]);
  EXPECT_EQ(pc.Pixel(c.onParabola.first, c.onParabola.second), kWhite);
}

// In the last case the waiting Enter ends basics 1, which has no dots, and makes the one wait.
// Both typed keys arrive during the dots of page 2: x ends that page and y is kept for page 3,
// giving 5 + 4 = 9 beeps. With two keys on a single page, the second is still in the buffer when
// the routine returns.
INSTANTIATE_TEST_SUITE_P(All, TypeAhead,
                         testing::Values(TypeAheadCase{"one key",
                                                       ShowVertexFormTheory,
                                                       0,
                                                       {{3, {kX}}},
                                                       9,
                                                       0,
                                                       false,
                                                       &kVertexForm,
                                                       {kOx - 100, kOy - 40}},
                                         TypeAheadCase{"two keys on one page",
                                                       ShowVertexFormTheory,
                                                       0,
                                                       {{2, {kX, kY}}},
                                                       9,
                                                       0,
                                                       true,
                                                       &kVertexForm,
                                                       {kOx - 100, kOy - 40}},
                                         TypeAheadCase{"Esc at the last dot",
                                                       ShowGeneralFormTheory,
                                                       0,
                                                       {{52, {k::kEsc}}},
                                                       52,
                                                       0,
                                                       false,
                                                       &kGeneralForm,
                                                       {kOx - 20, kOy + 40}},
                                         TypeAheadCase{"one for each of two pages",
                                                       ShowBasicsTheory,
                                                       1,
                                                       {{1, {kX}}, {2, {kY}}},
                                                       9,
                                                       1,
                                                       false,
                                                       &kBasics3,
                                                       {kOx + 20, kOy - 20}}),
                         testing_support::ByWhat());

} // namespace
