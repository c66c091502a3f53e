/*
 * Runs the analysis task for a parabola given as y = x² + px + q and compares what it leaves
 * behind: the rows on the screen, the texts stored for the result sheet, and the graph state with
 * a few plotted pixels. One test pins down a complete result, a table of edge cases lists just the
 * rows and texts that matter for its input, and the last test looks at the coefficients handed to
 * the graph. The checks on pc.session read what the preceding run left there, so they have to
 * follow ExpectCase or Analyse.
 */
#include "graph/graph_view.h"
#include "support/case_name.h"
#include "tasks/analysis/analysis_task_test.h"
#include "tasks/analysis/analysis_tasks.h"

namespace {

using namespace analysis_test;
using R = ResultTexts;

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class NormalForm : public AnalysisTaskTest {};

// p = -4, q = 3: every line on the screen and on the sheet.
TEST_F(NormalForm, ShowsAndStoresEveryLine) {
  // The braces hold the case name, the entries in field order, the expected screen rows and the
  // expected sheet fields. With p = -4 and q = 3 the vertex is x = -p/2 = 2 and y = q - p²/4 = -1,
  // D is (p/2)² - q = 1, and the zeros are 2 ± 1. The empty texts at the end check that the fields
  // this form does not fill stay empty.
  ExpectCase(NormalFormTask,
             {"p = -4, q = 3",
              {"-4", "3"},
              {Headline("Die Normalform y = ƒ (x) = x²-4x + 3"),
               At(3, ""),
               At(4, ""),
               At(5, "Scheitelpunkt :"),
               At(6, "S( 2 ;-1 )"),
               At(7, ""),
               At(8, "Diskriminante :"),
               At(9, "D =  1"),
               At(10, ""),
               At(11, "Nullstellen :"),
               At(12, "x01 =  3"),
               At(13, "x02 =  1"),
               At(14, ""),
               At(15, "Schnittpunkt mit y-Achse:"),
               At(16, "y =  3"),
               At(17, ""),
               At(18, "Definitionsbereich :"),
               At(19, "alle reellen Zahlen"),
               At(20, ""),
               At(21, "Wertebereich :"),
               At(22, "y >= -1"),
               At(23, ""),
               At(24, "für x <  2 mon.fallend"),
               At(25, "für x >  2 mon.steigend"),
               At(26, "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x -2)² -1"),
               At(27, ""),
               {28, std::string(49, ' ') + ">Weiter nach Tastendruck<"}},
              {{&R::sheetTitle, "Die Normalform y = ƒ (x) = x²-4x + 3"},
               {&R::sheetVertex, "Scheitelpunkt : S( 2;-1)"},
               {&R::sheetDiscriminant, "Diskriminante : D =  1"},
               {&R::sheetZeros, "Nullstellen : x =  3 und x =  1"},
               {&R::sheetIntercept, "Schnittpunkt mit der y-Achse : y = 3"},
               {&R::sheetDomain, "Definitionsbereich : alle reellen Zahlen"},
               {&R::sheetRange, "Wertebereich : y >= -1"},
               {&R::sheetMonotony, "Monotonie : für x < 2 mon.fallend und für x > 2 mon.steigend"},
               {&R::sheetToVertexForm, "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x -2)² -1"},
               {&R::sheetToNormalForm, ""},
               {&R::sheetShape, ""}}});
  const ProgramState& s = pc.session.program;
  EXPECT_EQ(s.resultTag, ResultTag::NormalForm);
  EXPECT_EQ(pc.session.graph.view.colourScheme, 1);
  EXPECT_EQ(pc.session.graph.view.originX, 420);
  EXPECT_EQ(pc.session.graph.view.originY, 210);
  // The graph holds y = ax² + bx + c, so p arrives as b and q as c, while a is 1 for a normal
  // parabola.
  EXPECT_EQ(pc.session.graph.cur.a, 1);
  EXPECT_EQ(pc.session.graph.cur.b, -4);
  EXPECT_EQ(pc.session.graph.cur.c, 3);
  // One unit is 20 pixels and pixel rows count downwards, so (2, -1) lies 40 to the right of the
  // origin and 20 below it, at (460, 230). Colour 8 is the one the curve is drawn in.
  EXPECT_EQ(Pixel(420 + 40, 210 + 20), 8); // the vertex (2, -1)
  EXPECT_EQ(Pixel(420, 210 - 60), 8);      // y(0) = 3
}

// The base is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class NormalFormCases : public AnalysisTaskTest, public testing::WithParamInterface<TaskCase> {};

TEST_P(NormalFormCases, ShowAndStoreTheirLines) {
  ExpectCase(NormalFormTask, GetParam());
}

// The signs of p, q and the vertex terms choose the wording: a negative number brings its own
// minus, any other gets a plus before it. "fractions" traces as D = .25 - .1 = .15 with root .387,
// so the zeros are -.5 ± .387. For p = 0.3 the vertex y is -.0225: the screen rounds it to -.022,
// but the sheet keeps four decimals, so the two texts must not be made equal.
INSTANTIATE_TEST_SUITE_P(
    Edges, NormalFormCases,
    testing::Values(
        TaskCase{
            "double zero",
            {"2", "1"},
            {Headline("Die Normalform y = ƒ (x) = x² +  2x + 1"), At(9, "D =  0"),
             At(12, "x01 = -1"), At(13, "x02 = -1"), At(22, "y >=  0"),
             At(24, "für x < -1 mon.fallend"), At(25, "für x > -1 mon.steigend"),
             At(26, "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x + 1)² +  0")},
            {{&R::sheetRange, "Wertebereich : y >=  0"},
             {&R::sheetMonotony, "Monotonie : für x <-1 mon.fallend und für x >-1 mon.steigend"},
             {&R::sheetZeros, "Nullstellen : x = -1 und x = -1"}}},
        TaskCase{"no zeros",
                 {"0", "1"},
                 {At(6, "S( 0 ; 1 )"), At(9, "D = -1"), At(12, ""), At(13, "keine , da D < 0 !"),
                  At(22, "y >=  1"),
                  At(26, "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x + 0)² +  1")},
                 {{&R::sheetDiscriminant, "Diskriminante : D = -1"},
                  {&R::sheetZeros, "keine Nullstellen,da D < 0 !"},
                  {&R::sheetRange, "Wertebereich : y >=  1"},
                  {&R::sheetVertex, "Scheitelpunkt : S( 0; 1)"}}},
        TaskCase{"fractions",
                 {"1", "0.1"},
                 {Headline("Die Normalform y = ƒ (x) = x² +  1x + .1"), At(9, "D =  .15"),
                  At(12, "x01 = -.113"), At(13, "x02 = -.887"), At(16, "y =  .1")},
                 {{&R::sheetVertex, "Scheitelpunkt : S(-.5;-.15)"},
                  {&R::sheetZeros, "Nullstellen : x = -.113 und x = -.887"},
                  {&R::sheetIntercept, "Schnittpunkt mit der y-Achse : y = .1"}}},
        TaskCase{"stored vertex y unrounded",
                 {"0.3", "0"},
                 {At(6, "S(-.15 ;-.022 )"), At(9, "D =  .0225"), At(22, "y >= -.022"),
                  At(26, "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x + .15)² -.022")},
                 {{&R::sheetVertex, "Scheitelpunkt : S(-.15;-.0225)"}}},
        TaskCase{"q negative",
                 {"2", "-3"},
                 {Headline("Die Normalform y = ƒ (x) = x² +  2x -3"), At(12, "x01 =  1"),
                  At(13, "x02 = -3"),
                  At(26, "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x + 1)² -4")},
                 {{&R::sheetTitle, "Die Normalform y = ƒ (x) = x² +  2x -3"}}},
        TaskCase{"p and q negative",
                 {"-2", "-3"},
                 {Headline("Die Normalform y = ƒ (x) = x²-2x -3"),
                  At(26, "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x -1)² -4")},
                 {}},
        TaskCase{"p negative",
                 {"-2", "3"},
                 {At(26, "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x -1)² +  2")},
                 {{&R::sheetToVertexForm,
                   "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x -1)² +  2"}}},
        // e = -0.00000001 takes the piece for a negative e, then shows as 0.
        TaskCase{"case by the exact terms",
                 {"0.0002", "0"},
                 {Headline("Die Normalform y = ƒ (x) = x² +  .0002x + 0"),
                  At(26, "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x + 0)²  0")},
                 {}}),
    testing_support::ByWhat());

// The vertex form row would show 0.0002 / 2 as 0, yet the curve has to be drawn from the entries
// themselves. The exact comparison holds because p reaches the graph without being rounded on the
// way.
TEST_F(NormalForm, PlotsTheUnroundedFunction) {
  Analyse(NormalFormTask, {"0.0002", "-1"});
  EXPECT_EQ(pc.session.graph.cur.b, 0.0002);
  EXPECT_EQ(pc.session.graph.cur.c, -1);
}

} // namespace
