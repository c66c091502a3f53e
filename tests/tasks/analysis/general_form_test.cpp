/*
 * Drives the general-form task with queued keys and compares the screen rows, the sheet texts,
 * single pixels and the session with values worked out by hand. Keys have to be queued before the
 * task is called, because the call returns only when a key leaves the graph screen, an error is
 * thrown or the inputs run out. One case checks the rows in full, the parametrised ones just those
 * that matter to them. The remaining tests queue their own keys to follow the dialog when a is 0,
 * or to reach an overflow.
 */
#include "display/run_time_error.h"
#include "graph/graph_view.h"
#include "support/case_name.h"
#include "tasks/analysis/analysis_task_test.h"
#include "tasks/analysis/analysis_tasks.h"

namespace {

using namespace analysis_test;
using R = ResultTexts;

// GoogleTest builds a new fixture for each test, so the session starts fresh; within one test,
// entries last from one task run to the next.
class GeneralForm : public AnalysisTaskTest {};

// a = 1, b = -4, c = 3: every line on the screen and on the sheet.
TEST_F(GeneralForm, ShowsAndStoresEveryLine) {
  // The rows given as "" must be blank, so stray text between the blocks fails too. D = 16/4 - 3 =
  // 1 and the zeros are 2 ± 1. Screen and sheet space the same values differently, as in "S( 2 ;-1
  // )" and "S( 2;-1)", so neither text can be derived from the other. The two conversion fields at
  // the end have to stay empty after this task.
  ExpectCase(GeneralFormTask,
             {"a = 1, b = -4, c = 3",
              {"1", "-4", "3"},
              {Headline("Die allgemeine Form y = ƒ(x)=  1x² + -4x +  3"),
               At(3, ""),
               At(4, ""),
               At(5, ""),
               At(6, "Scheitelpunkt :"),
               At(7, "S( 2 ;-1 )"),
               At(8, ""),
               At(9, "Diskriminante :"),
               At(10, "D =  1"),
               At(11, ""),
               At(12, "Nullstellen :"),
               At(13, "x01 =  3"),
               At(14, "x02 =  1"),
               At(15, ""),
               At(16, "Schnittpunkt mit y-Achse:"),
               At(17, "y =  3"),
               At(18, ""),
               At(19, "Definitionsbereich :"),
               At(20, "alle reellen Zahlen"),
               At(21, ""),
               At(22, "Wertebereich :"),
               At(23, "y >= -1"),
               At(24, ""),
               At(25, "Monotonieverhalten: x <  2 mon.fallend x >  2 mon.steigend"),
               At(26, "Die Parabel ist eine Normalparabel und nicht an der x-Achse gespiegelt !"),
               At(27, ""),
               {28, std::string(49, ' ') + ">Weiter nach Tastendruck<"}},
              {{&R::sheetTitle, "Die allgemeine Form y = ƒ(x)=  1x² + -4x +  3"},
               {&R::sheetVertex, "Scheitelpunkt : S( 2;-1)"},
               {&R::sheetDiscriminant, "Diskriminante : D =  1"},
               {&R::sheetZeros, "Nullstellen : x =  3 und x =  1"},
               {&R::sheetIntercept, "Schnittpunkt mit der y-Achse : y = 3"},
               {&R::sheetDomain, "Definitionsbereich : alle reellen Zahlen"},
               {&R::sheetRange, "Wertebereich : y >= -1"},
               {&R::sheetMonotony, "x <  2 mon.fallend x >  2 mon.steigend"},
               {&R::sheetShape,
                "Die Parabel ist eine Normalparabel und nicht an der x-Achse gespiegelt !"},
               {&R::sheetToNormalForm, ""},
               {&R::sheetToVertexForm, ""}}});
  const ProgramState& s = pc.session.program;
  EXPECT_EQ(s.resultTag, ResultTag::GeneralForm);
  EXPECT_EQ(pc.session.graph.view.colourScheme, 1);
  EXPECT_EQ(pc.session.graph.view.originX, 420);
  EXPECT_EQ(pc.session.graph.view.originY, 220);
  // At scale 20, x = 2 is 40 pixels right of the origin and y = -1 is 20 below it, as pixel rows
  // count downwards.
  EXPECT_EQ(Pixel(420 + 40, 220 + 20), 8); // the vertex (2, -1)
  EXPECT_EQ(Pixel(420 + 20, 220), 8);      // the zero at 1
}

// The base is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class GeneralFormCases : public AnalysisTaskTest, public testing::WithParamInterface<TaskCase> {};

TEST_P(GeneralFormCases, ShowAndStoreTheirLines) {
  ExpectCase(GeneralFormTask, GetParam());
}

// A negative a turns both the range and the monotonicity round. The shape depends on |a| against
// exactly 1, so -0.9999 still counts as compressed. Numbers drop the 0 before the point and keep a
// place for the sign: " 2.2247", "-.2247". In the rounding case ys = 0.12346 - 1/12 = .0401 and D
// = 1/36 - 0.04115 = -.0134. In the last case the row stops in column 63, since the next number
// would run past column 80.
INSTANTIATE_TEST_SUITE_P(
    Edges, GeneralFormCases,
    testing::Values(
        TaskCase{"reflected and stretched",
                 {"-2", "4", "1"},
                 {Headline("Die allgemeine Form y = ƒ(x)= -2x² +  4x +  1"), At(7, "S( 1 ; 3 )"),
                  At(10, "D =  1.5"), At(13, "x01 =  2.2247"), At(14, "x02 = -.2247"),
                  At(23, "y <=  3"),
                  At(25, "Monotonieverhalten: x >  1 mon.fallend x <  1 mon.steigend"),
                  At(26, "Die Parabel ist gestreckt und an der x-Achse gespiegelt !")},
                 {{&R::sheetRange, "Wertebereich : y <=  3"},
                  {&R::sheetMonotony, "x >  1 mon.fallend x <  1 mon.steigend"},
                  {&R::sheetZeros, "Nullstellen : x =  2.2247 und x = -.2247"},
                  {&R::sheetDiscriminant, "Diskriminante : D =  1.5"}}},
        TaskCase{"compressed without zeros",
                 {"0.5", "0", "2"},
                 {At(7, "S( 0 ; 2 )"), At(10, "D = -4"), At(13, "keine , da D < 0 !"), At(14, ""),
                  At(23, "y >=  2"),
                  At(26, "Die Parabel ist gestaucht und nicht an der x-Achse gespiegelt !")},
                 {{&R::sheetDiscriminant, "Diskriminante : D = -4"},
                  {&R::sheetZeros, "keine Nullstellen,da D < 0 !"},
                  {&R::sheetRange, "Wertebereich : y >=  2"}}},
        TaskCase{"reflected normal parabola",
                 {"-1", "0", "0"},
                 {At(13, "x01 =  0"), At(14, "x02 =  0"), At(23, "y <=  0"),
                  At(26, "Die Parabel ist eine Normalparabel und an der x-Achse gespiegelt !")},
                 {{&R::sheetShape,
                   "Die Parabel ist eine Normalparabel und an der x-Achse gespiegelt !"}}},
        TaskCase{"stretched",
                 {"3", "0", "0"},
                 {At(26, "Die Parabel ist gestreckt und nicht an der x-Achse gespiegelt !")},
                 {}},
        TaskCase{"reflected and compressed",
                 {"-0.5", "1", "0"},
                 {At(26, "Die Parabel ist gestaucht und an der x-Achse gespiegelt !")},
                 {{&R::sheetTitle, "Die allgemeine Form y = ƒ(x)= -.5x² +  1x +  0"}}},
        TaskCase{"near 1 is not normal",
                 {"-0.9999", "0", "0"},
                 {At(26, "Die Parabel ist gestaucht und an der x-Achse gespiegelt !")},
                 {}},
        // The vertex is rounded to four decimals, the monotonicity to two.
        TaskCase{"rounding",
                 {"3", "1", "0.12346"},
                 {At(7, "S(-.1667 ; .0401 )"), At(10, "D = -.0134"), At(17, "y =  .1235"),
                  At(23, "y >=  .0401"),
                  At(25, "Monotonieverhalten: x < -.17 mon.fallend x > -.17 mon.steigend")},
                 {{&R::sheetVertex, "Scheitelpunkt : S(-.1667; .0401)"},
                  {&R::sheetIntercept, "Schnittpunkt mit der y-Achse : y = .1235"},
                  {&R::sheetMonotony, "x < -.17 mon.fallend x > -.17 mon.steigend"}}},
        // On the screen the row ends before the number it cannot show whole; the
        // sheet keeps the whole line.
        TaskCase{"monotonicity too long for its row",
                 {"-4.9e-32", "1", "1"},
                 {At(25, "Monotonieverhalten: x >  1.02040816326531E+31 mon.fallend x <"),
                  At(26, "Die Parabel ist gestaucht und an der x-Achse gespiegelt !")},
                 {{&R::sheetMonotony, "x >  1.02040816326531E+31 mon.fallend x <  "
                                      "1.02040816326531E+31 mon.steigend"}}}),
    testing_support::ByWhat());

TEST_F(GeneralForm, PlotsTheEnteredFunction) {
  Analyse(GeneralFormTask, {"-0.5", "1", "2"});
  // The entries must reach the current function unrounded, since it is what gets drawn.
  EXPECT_EQ(pc.session.graph.cur.a, -0.5);
  EXPECT_EQ(pc.session.graph.cur.b, 1);
  EXPECT_EQ(pc.session.graph.cur.c, 2);
  // Two points of equal height on either side of the vertex at x = 1: y(2) = -2 + 2 + 2 = 2, which
  // is 40 pixels up at scale 20.
  EXPECT_EQ(Pixel(420, 220 - 40), 8);      // y(0) = 2
  EXPECT_EQ(Pixel(420 + 40, 220 - 40), 8); // y(2) = 2
}

// a = 0, also typed as -0 or left empty, beeps and brings the dialog back
// with the entries, however often; the text screen is not cleared again.
TEST_F(GeneralForm, AZeroABeepsAndAsksAgain) {
  namespace k = platform::key;
  // After each refusal the cursor is back in a, so the keys that follow edit a, while the 2 in b
  // is typed once and kept.
  pc.Key(k::kTab).Type("2").Key(k::kPgDn); // a empty
  pc.Type("0").Key(k::kPgDn);
  // Backspace takes out the 0 from the round before. Esc ends the dialog just as PgDn does, and is
  // refused in the same way.
  pc.Key(k::kBackspace).Type("-0").Key(k::kEsc);
  // Two Backspaces for the two characters of "-0"; with a = 1 the dialog is accepted at last, and
  // m leaves the graph screen.
  pc.Key(k::kBackspace, 2).Type("1").Key(k::kPgDn).Type("m");
  const int clearsBefore = pc.machine().ScreenGeneration();
  GeneralFormTask(pc.session);
  EXPECT_EQ(pc.machine().BeepCount(), 3);
  EXPECT_EQ(pc.machine().ScreenGeneration() - clearsBefore, 2); // text screen, graphics screen
  // The 2 in the headline shows that b outlasted three refusals; c was never typed and counts as
  // 0.
  EXPECT_EQ(Row(2), Headline("Die allgemeine Form y = ƒ(x)=  1x² +  2x +  0").second);
}

TEST_F(GeneralForm, NothingIsComputedUntilAIsNotZero) {
  pc.Type("3").Key(platform::key::kTab).Type("1").Key(platform::key::kPgDn).Type("m");
  GeneralFormTask(pc.session); // leaves results behind
  // Cleared so that whatever is found afterwards can only come from the second run.
  pc.session.program.results = {};
  pc.session.program.resultTag = ResultTag::None;
  // The 3 of the first run is still in the field; without the Backspace the entry would become 30
  // and be accepted.
  pc.Key(platform::key::kBackspace).Type("0").Key(platform::key::kPgDn, 2);
  // Both PgDn are refused, so the dialog waits again with no input left, and the scripted machine
  // ends the program there.
  EXPECT_THROW(GeneralFormTask(pc.session), platform::ProgramExit);
  EXPECT_EQ(pc.machine().Mode(), platform::ScreenMode::Text);
  EXPECT_EQ(pc.machine().BeepCount(), 2);
  EXPECT_EQ(pc.session.program.resultTag, ResultTag::None);
  EXPECT_EQ(pc.session.program.results.sheetTitle, "");
}

TEST_F(GeneralForm, AQuotientBeyondTheNumbersEndsOnTheErrorScreen) {
  // 1e-320 is below the normal range of a double but not 0, so it gets past the check for a = 0
  // and fails only in b/a, as 1e-300 does with 1e600.
  for (const char* a : {"1e-300", "1e-320"}) {
    // Entries outlast a run, also one that ended in an error, so the second value would otherwise
    // be typed after the first.
    ResetInputs(pc.session);
    Enter({a, "1e300"});
    try {
      // No m is queued, because the error has to come before the prompt is reached.
      GeneralFormTask(pc.session);
      ADD_FAILURE() << a << ": no run-time error";
    } catch (const RunTimeError& error) {
      EXPECT_EQ(error.number, kErrorOverflow) << a;
    }
  }
}

} // namespace
