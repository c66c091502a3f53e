// Each theory page as drawn: texts in their rows and colours, the frames,
// the example parabola, the panel's scale and grid, and how a page is left.
#include "graph/graph_view.h"
#include "page_machine.h"
#include "page_texts.h"
#include "program/transfer.h"
#include "support/case_name.h"
#include "support/recorded_text.h"
#include "theory/theory.h"

#include <gtest/gtest.h>

namespace {

using namespace theory_test;
namespace k = platform::key;

struct Point {
  int x, y;
};

struct PageCase {
  const char* what;
  Entry routine;
  int pagesBefore; // of the same sequence, each ended by a key
  const PageTexts* texts;
  int exampleTop, exampleHeight;
  Point onParabola; // a pixel of the example function at scale 20
};

void PrintTo(const PageCase& c, std::ostream* os) {
  *os << c.what;
}

// Origin (422, 190), scale 20.
const PageCase kPages[] = {
    {"basics 1", ShowBasicsTheory, 0, &kBasics1, 76, 216, {442, 170}},
    {"basics 2", ShowBasicsTheory, 1, &kBasics2, 76, 216, {422, 270}},
    {"basics 3", ShowBasicsTheory, 2, &kBasics3, 76, 216, {442, 170}},
    {"normal form", ShowNormalFormTheory, 0, &kNormalForm, 60, 248, {502, 130}},
    {"general form", ShowGeneralFormTheory, 0, &kGeneralForm, 60, 248, {422, 130}},
    {"vertex form", ShowVertexFormTheory, 0, &kVertexForm, 76, 216, {322, 150}},
};

class Pages : public testing::TestWithParam<PageCase> {
protected:
  // Runs the routine up to the page, which then waits for a key that never comes.
  void ShowPage() {
    pc.Key(k::kEnter, GetParam().pagesBefore);
    EXPECT_THROW(GetParam().routine(pc.session), platform::ProgramExit);
    ASSERT_EQ(pc.machine().Mode(), platform::ScreenMode::Graphics);
  }
  // Every cell of the text shows its glyph in colour on cyan.
  void ExpectColour(int row, int col, const std::string& text, int colour) {
    const std::string codePage = platform::FromUtf8(text).value();
    for (std::size_t i = 0; i < codePage.size(); ++i) {
      const std::set<int> colours = pc.CellColours(row, col + static_cast<int>(i));
      const std::set<int> expected =
          codePage[i] == ' ' ? std::set<int>{kCyan} : std::set<int>{colour, kCyan};
      EXPECT_EQ(colours, expected) << "row " << row << " column " << col + static_cast<int>(i);
    }
  }
  PageMachine pc;
};

TEST_P(Pages, TextsStandInTheirRowsAndNowhereElse) {
  ShowPage();
  const auto rows = ScreenRows(*GetParam().texts);
  for (int row = 1; row <= 30; ++row) {
    EXPECT_EQ(testing_support::RecordedRow(pc.machine(), row), rows[row - 1]) << "row " << row;
  }
}

TEST_P(Pages, TextsHaveTheirColours) {
  ShowPage();
  const PageTexts& texts = *GetParam().texts;
  ExpectColour(2, TitleColumn(texts), texts.title, kRed);
  for (int i = 0; i < 6; ++i) {
    ExpectColour(23 + i, 3, texts.lines[static_cast<std::size_t>(i)], kBlue);
  }
  for (const auto& line : texts.example) {
    ExpectColour(line.row, 3, line.text, line.colour);
  }
}

TEST_P(Pages, FramesPanelAndParabola) {
  ShowPage();
  const PageCase& c = GetParam();
  const int bottom = c.exampleTop + c.exampleHeight;
  for (const Point corner :
       {Point{10, c.exampleTop}, Point{210, c.exampleTop}, Point{10, bottom}, Point{210, bottom},
        Point{10, 348}, Point{622, 348}, Point{10, 452}, Point{622, 452}}) {
    EXPECT_EQ(pc.Pixel(corner.x, corner.y), kWhite) << corner.x << "," << corner.y;
  }
  EXPECT_EQ(pc.Pixel(10, c.exampleTop - 1), kCyan);
  EXPECT_EQ(pc.Pixel(10, bottom + 1), kCyan);
  EXPECT_EQ(pc.Pixel(110, bottom + 3), kDarkGrey); // its shadow
  EXPECT_EQ(pc.Pixel(422 - 199, 190), kRed);       // the red panel of scheme 3 around (422, 190)
  EXPECT_EQ(pc.Pixel(422 + 200, 190 + 150), kWhite);
  EXPECT_EQ(pc.Pixel(c.onParabola.x, c.onParabola.y), kWhite);
  // The page draws at its own origin and scheme and leaves the session's view as it was.
  EXPECT_EQ(pc.session.graph.view.originX, 0);
  EXPECT_EQ(pc.session.graph.view.originY, 0);
  EXPECT_EQ(pc.session.graph.view.colourScheme, 1);
}

// Basics page 1 draws its panel at the current scale and grid, the others at
// scale 20 without grid; none changes either.
TEST_P(Pages, ScaleAndGridOfThePanel) {
  pc.session.graph.view.scale = 30;
  pc.session.graph.view.gridFlag = true;
  ShowPage();
  const bool current = std::string(GetParam().what) == "basics 1";
  // Grid dots show where they fall on the white y axis, here 120 pixels up.
  EXPECT_EQ(pc.Pixel(422, 70), current ? kRed : kWhite);
  EXPECT_EQ(pc.Pixel(422 + 30, 188), current ? kWhite : kRed); // a tick at scale 30
  EXPECT_EQ(pc.Pixel(422 + 20, 188), current ? kRed : kWhite); // a tick at scale 20
  EXPECT_EQ(pc.session.graph.view.scale, 30);
  EXPECT_EQ(pc.session.graph.view.gridFlag, true);
}

INSTANTIATE_TEST_SUITE_P(All, Pages, testing::ValuesIn(kPages), testing_support::ByWhat());

struct SequenceCase {
  const char* what;
  Entry routine;
  std::vector<const PageTexts*> pages;
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
  *os << c.what;
}

class Sequences : public testing::TestWithParam<SequenceCase> {};

// A key on each page shows the next; after the last the main menu follows.
TEST_P(Sequences, PagesInOrderThenTheMainMenu) {
  const SequenceCase& c = GetParam();
  PageMachine pc;
  std::vector<std::string> titles;
  for (std::size_t i = 0; i < c.pages.size(); ++i) {
    pc.Key(k::kEsc);
  }
  pc.backend().onWait = [&] { titles.push_back(testing_support::RecordedRow(pc.machine(), 2)); };
  const Transfer next = c.routine(pc.session);
  EXPECT_EQ(next.kind, Transfer::Kind::MainMenu);
  std::vector<std::string> expected;
  for (const PageTexts* page : c.pages) {
    expected.push_back(ScreenRows(*page)[1]);
  }
  EXPECT_EQ(titles, expected);
  EXPECT_TRUE(pc.backend().inputs.empty());
}

INSTANTIATE_TEST_SUITE_P(
    All, Sequences,
    testing::Values(SequenceCase{"basics", ShowBasicsTheory, {&kBasics1, &kBasics2, &kBasics3}},
                    SequenceCase{"normal form", ShowNormalFormTheory, {&kNormalForm}},
                    SequenceCase{"general form", ShowGeneralFormTheory, {&kGeneralForm}},
                    SequenceCase{"vertex form", ShowVertexFormTheory, {&kVertexForm}}),
    testing_support::ByWhat());

// Any key ends a page, those of the graph commands too; the mouse does not.
TEST(LeavingAPage, AnyKeyGoesOnAndTheMouseDoesNot) {
  for (const platform::KeyCode key : {k::kEsc, platform::KeyOfChar('m'), k::kEnter, k::kF1, k::kUp,
                                      k::kSpace, platform::KeyOfChar('g')}) {
    PageMachine pc;
    using Kind = platform::InputEvent::Kind;
    pc.backend().inputs.push_back(platform::InputEvent::Mouse(Kind::MousePress, 10, 10));
    pc.backend().inputs.push_back(platform::InputEvent::Mouse(Kind::MouseRelease, 10, 10));
    pc.Key(key).Key(k::kEnter);
    EXPECT_EQ(ShowVertexFormTheory(pc.session).kind, Transfer::Kind::MainMenu) << key;
    EXPECT_EQ(pc.backend().inputs.size(), 1u) << key; // the Enter after it is left
    EXPECT_EQ(pc.session.graph.view.scale, 20) << key;
  }
}

} // namespace
