/*
 * Drives VertexFormTask with typed entries d and e for y = (x + d)² + e and checks the text rows,
 * the result-sheet texts, the graph state and single pixels. Whole screens go through ExpectCase,
 * which types the entries, leaves with "m" and compares the rows and sheet fields a case lists.
 * The remaining tests call the task through Analyse or directly, to look at the plotted curve, the
 * restart after an unknown key and the overflow. Keys must be queued before the task is called,
 * since it reads them from the script while it runs.
 */
#include "display/run_time_error.h"
#include "graph/graph_view.h"
#include "support/case_name.h"
#include "tasks/analysis/analysis_task_test.h"
#include "tasks/analysis/analysis_tasks.h"

namespace {

using namespace analysis_test;
using R = ResultTexts;

class VertexForm : public AnalysisTaskTest {};

// d = 2, e = 3: every line on the screen and on the sheet.
TEST_F(VertexForm, ShowsAndStoresEveryLine) {
  // The "" rows are checks too: row 13 must stay empty here, because without zeros only row 14 is
  // written. The two empty sheet fields at the end likewise state that this task leaves no text
  // there.
  ExpectCase(
      VertexFormTask,
      {"d = 2, e = 3",
       {"2", "3"},
       {Headline("Die Scheitelpunktsform y = ƒ(x) = (x +  2)² + 3"),
        At(3, ""),
        At(4, ""),
        At(5, ""),
        At(6, "Scheitelpunkt :"),
        At(7, "S(-2 ; 3 )"),
        At(8, ""),
        At(9, "Diskriminante :"),
        At(10, "D = -3"),
        At(11, ""),
        At(12, "Nullstellen :"),
        At(13, ""),
        At(14, "keine , da D < 0 !"),
        At(15, ""),
        At(16, "Schnittpunkt mit y-Achse:"),
        At(17, "y =  7"),
        At(18, ""),
        At(19, "Definitionsbereich :"),
        At(20, "alle reellen Zahlen"),
        At(21, ""),
        At(22, "Wertebereich :"),
        At(23, "y >=  3"),
        At(24, ""),
        At(25, "für x < -2 mon.fallend und für x > -2 mon.steigend"),
        At(26, "umgewandelt in Normalform : y = ƒ(x) = x² +  4x +  7"),
        At(27, ""),
        {28, std::string(49, ' ') + ">Weiter nach Tastendruck<"}},
       {{&R::sheetTitle, "Die Scheitelpunktsform y = ƒ(x) = (x +  2)² + 3"},
        {&R::sheetVertex, "Scheitelpunkt : S(-2; 3)"},
        {&R::sheetDiscriminant, "Diskriminante : D = -3"},
        {&R::sheetZeros, "keine Nullstellen,da D < 0 !"},
        {&R::sheetIntercept, "Schnittpunkt mit der y-Achse : y =  7"},
        {&R::sheetDomain, "Definitionsbereich : alle reellen Zahlen"},
        {&R::sheetRange, "Wertebereich : y >=  3"},
        {&R::sheetMonotony, "Monotonie : für x < -2 mon.fallend und für x > -2 mon.steigend"},
        {&R::sheetToNormalForm, "umgewandelt in Normalform : y = ƒ(x) = x² +  4x +  7"},
        {&R::sheetToVertexForm, ""},
        {&R::sheetShape, ""}}});
  // ExpectCase has already run the task, so this reads what it left in the session. The curve is
  // held in normal form: b = 2d = 4 and c = d² + e = 4 + 3 = 7, with a = 1.
  const ProgramState& s = pc.session.program;
  EXPECT_EQ(s.resultTag, ResultTag::VertexForm);
  EXPECT_EQ(pc.session.graph.view.colourScheme, 1);
  EXPECT_EQ(pc.session.graph.view.originX, 420);
  EXPECT_EQ(pc.session.graph.view.originY, 220);
  EXPECT_EQ(pc.session.graph.cur.a, 1);
  EXPECT_EQ(pc.session.graph.cur.b, 4);
  EXPECT_EQ(pc.session.graph.cur.c, 7);
  // At 20 pixels a unit from the origin (420, 220), the vertex (-2, 3) lies 40 to the left and 60
  // up; y counts downwards on the screen. Colour 8 is the curve.
  EXPECT_EQ(Pixel(420 - 40, 220 - 60), 8); // y(-2) = 3
  EXPECT_EQ(Pixel(420 - 20, 220 - 80), 8); // y(-1) = 4
}

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class VertexFormCases : public AnalysisTaskTest, public testing::WithParamInterface<TaskCase> {};

TEST_P(VertexFormCases, ShowAndStoreTheirLines) {
  ExpectCase(VertexFormTask, GetParam());
}

// A case lists just the rows and fields that its entries make special; what it leaves out is not
// compared. Spacing is part of the expected text: after d = 2 the headline ends in "+ 3", after d
// = -2 in "+  3". For "both negative", d = -1.5 and e = -2.25 give p = -3, q = 2.25 - 2.25 = 0 and
// the zeros 1.5 ± 1.5. Entries that are no numbers count as 0.
INSTANTIATE_TEST_SUITE_P(
    Edges, VertexFormCases,
    testing::Values(
        TaskCase{"zero vertex",
                 {"0", "0"},
                 {Headline("Die Scheitelpunktsform y = ƒ(x) = (x +  0)² + 0"), At(7, "S( 0 ; 0 )"),
                  At(10, "D =  0"), At(13, "x01 =  0"), At(14, "x02 =  0"), At(23, "y >=  0"),
                  At(26, "umgewandelt in Normalform : y = ƒ(x) = x² +  0x +  0")},
                 {{&R::sheetVertex, "Scheitelpunkt : S( 0; 0)"},
                  {&R::sheetDiscriminant, "Diskriminante : D =  0"},
                  {&R::sheetZeros, "Nullstellen : x =  0 und x =  0"},
                  {&R::sheetMonotony,
                   "Monotonie : für x <  0 mon.fallend und für x >  0 mon.steigend"}}},
        TaskCase{"both negative",
                 {"-1.5", "-2.25"},
                 {Headline("Die Scheitelpunktsform y = ƒ(x) = (x -1.5)² -2.25"),
                  At(7, "S( 1.5 ;-2.25 )"), At(10, "D =  2.25"), At(13, "x01 =  3"),
                  At(14, "x02 =  0"), At(17, "y =  0"),
                  At(26, "umgewandelt in Normalform : y = ƒ(x) = x² -3x +  0")},
                 {{&R::sheetZeros, "Nullstellen : x =  3 und x =  0"},
                  {&R::sheetToNormalForm, "umgewandelt in Normalform : y = ƒ(x) = x² -3x +  0"},
                  {&R::sheetIntercept, "Schnittpunkt mit der y-Achse : y =  0"}}},
        TaskCase{"e negative",
                 {"2", "-1"},
                 {Headline("Die Scheitelpunktsform y = ƒ(x) = (x +  2)² -1"), At(13, "x01 = -1"),
                  At(14, "x02 = -3"), At(23, "y >= -1"),
                  At(26, "umgewandelt in Normalform : y = ƒ(x) = x² +  4x +  3")},
                 {{&R::sheetRange, "Wertebereich : y >= -1"}}},
        TaskCase{"d negative",
                 {"-2", "3"},
                 {Headline("Die Scheitelpunktsform y = ƒ(x) = (x -2)² +  3"), At(13, ""),
                  At(14, "keine , da D < 0 !"),
                  At(25, "für x <  2 mon.fallend und für x >  2 mon.steigend"),
                  At(26, "umgewandelt in Normalform : y = ƒ(x) = x² -4x +  7")},
                 {{&R::sheetTitle, "Die Scheitelpunktsform y = ƒ(x) = (x -2)² +  3"},
                  {&R::sheetVertex, "Scheitelpunkt : S( 2; 3)"}}},
        TaskCase{"q negative",
                 {"2", "-5"},
                 {At(26, "umgewandelt in Normalform : y = ƒ(x) = x² +  4x -1"), At(17, "y = -1"),
                  At(13, "x01 =  .236"), At(14, "x02 = -4.236")},
                 {{&R::sheetZeros, "Nullstellen : x =  .236 und x = -4.236"}}},
        TaskCase{"p and q negative",
                 {"-1", "-2"},
                 {At(26, "umgewandelt in Normalform : y = ƒ(x) = x² -2x -1")},
                 {{&R::sheetToNormalForm, "umgewandelt in Normalform : y = ƒ(x) = x² -2x -1"}}},
        TaskCase{"normal form rounded to three decimals",
                 {"0.0004", "0"},
                 {At(7, "S(-.0004 ; 0 )"), At(17, "y =  0"),
                  At(26, "umgewandelt in Normalform : y = ƒ(x) = x² +  .001x +  0")},
                 {{&R::sheetMonotony,
                   "Monotonie : für x < -.0004 mon.fallend und für x > -.0004 mon.steigend"}}},
        TaskCase{"vertex outside the panel",
                 {"20", "0"},
                 {At(7, "S(-20 ; 0 )"), At(13, "x01 = -20"), At(14, "x02 = -20"),
                  At(17, "y =  400"),
                  At(26, "umgewandelt in Normalform : y = ƒ(x) = x² +  40x +  400")},
                 {}},
        TaskCase{
            "texts that are no numbers",
            {".", "e"},
            {Headline("Die Scheitelpunktsform y = ƒ(x) = (x +  0)² + 0")},
            {{&R::sheetToNormalForm, "umgewandelt in Normalform : y = ƒ(x) = x² +  0x +  0"}}}),
    testing_support::ByWhat());

// The curve is drawn from the rounded p and q, not from the entries: 2 · 0.0004 = 0.0008 becomes
// 0.001, and 0.0004² = 0.00000016 becomes 0.
TEST_F(VertexForm, PlotsTheRoundedNormalForm) {
  Analyse(VertexFormTask, {"0.0004", "0"});
  EXPECT_EQ(pc.session.graph.cur.b, 0.001);
  EXPECT_EQ(pc.session.graph.cur.c, 0);
}

// The vertex (-20, 0) would lie at x = 420 - 400 = 20, left of the panel. At the panel's left
// edge, x is about -10 and y already about 100, some 2000 pixels above the origin, so no part of
// the curve falls inside.
TEST_F(VertexForm, AVertexOutsideThePanelPlotsNothing) {
  Analyse(VertexFormTask, {"20", "0"});
  for (int y = 71; y < 370; ++y) {
    for (int x = 221; x < 620; ++x) {
      // ASSERT rather than EXPECT ends the test at the first curve pixel, instead of reporting up
      // to 399 · 299 of them.
      ASSERT_NE(Pixel(x, y), 8) << x << "," << y;
    }
  }
}

// The task does not loop by itself on an unknown key such as the capital "G": it returns a
// transfer naming itself as the next entry, and the test makes that second call in place of the
// screen loop.
TEST_F(VertexForm, AKeyThatIsNoCommandStartsItAgainWithTheEntries) {
  Enter({"2", "3"});
  pc.Type("G");
  const Transfer next = VertexFormTask(pc.session);
  EXPECT_EQ(next.kind, Transfer::Kind::Entry);
  EXPECT_EQ(next.entry, VertexFormTask);
  // No entries are typed this time, so the same headline in row 2 shows that 2 and 3 were still in
  // the fields.
  pc.Key(platform::key::kPgDn).Type("m");
  VertexFormTask(pc.session);
  EXPECT_EQ(Row(2), "                Die Scheitelpunktsform y = ƒ(x) = (x +  2)² + 3");
}

// d² = 1e400 is beyond the range of a double. No key is queued for the prompt, so a task that got
// that far would run out of inputs and end in ProgramExit, which is not caught here and fails the
// test as well.
TEST_F(VertexForm, AnOverflowEndsOnTheErrorScreen) {
  Enter({"1e200", "0"});
  try {
    VertexFormTask(pc.session);
    ADD_FAILURE() << "no run-time error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number, kErrorOverflow);
    EXPECT_GT(error.line, 0);
  }
}

} // namespace
