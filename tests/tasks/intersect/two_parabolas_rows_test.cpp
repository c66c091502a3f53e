/*
 * Plays the task for two parabolas and compares its result rows and its dialog with the exact text
 * expected. The cases form two suites over the same test body: with different factors of x² the
 * rows lead to a quadratic equation, with equal factors to a linear one. Each case is a separate
 * program run that reaches the dialog through the menu and ends in a named snapshot. The last test
 * gives a zero factor in either function, corrects it with a few keys and expects the other
 * entries to be unchanged.
 */
#include "play_rows.h"
#include "support/dialog_keys.h"

#include <array>

namespace {

using intersect_test::ExpectRow;
using intersect_test::kToTwoParabolas;
using testing_support::FieldKeys;
using testing_support::Play;

struct RowsCase {
  const char* name;
  std::vector<std::string> fields; // a1, b1, c1, a2, b2, c2
  // The linear cases give an empty fourth text. ExpectRow then demands 80 blanks, so leftover text
  // in row 27 would fail.
  std::array<std::string, 4> rows; // 24 to 27
};

void PrintTo(const RowsCase& c, std::ostream* os) {
  *os << c.name;
}

// Shared by the suites Quadratic and Linear. As a linear example, RoundedPoint has 2x² + x = 2x² -
// 2x + .5, so 3x = .5 and x = .167. Then y = 2 * .0278 + .1667 = .222, worked out from the
// unrounded x.
class TwoParabolasRows : public testing::TestWithParam<RowsCase> {};

TEST_P(TwoParabolasRows, ShowTheEquationsAndThePoints) {
  const RowsCase& c = GetParam();
  const auto run = Play("px10", kToTwoParabolas + FieldKeys(c.fields) + "snap result\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto& snap = run.Snap("result");
  EXPECT_EQ(snap.mode, "mode 12");
  // Silence shows that the dialog took both factors of x² at the first PgDn.
  EXPECT_EQ(snap.beeps, 0);
  EXPECT_EQ(snap.TextAt(2, 17, 47), "Schnittpunkte zweier quadratischer Funktionen !");
  for (int i = 0; i < 4; ++i) {
    // The index runs from 0 to 3 and the screen rows from 24 to 27, in the order of the texts.
    ExpectRow(snap, 24 + i, c.rows[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(snap.TextAt(28, 50, 25), ">Weiter nach Tastendruck<");
}

// Row 25 is the second function minus the first, and row 26 divides it by the new factor of x².
// TwoPoints gives -1 - 1 = -2 and 2 - 0 = 2, then 2 / -2 = -1, so x is 1 and -1.
// NearlyEqualFactors has a difference of about .0001, so the constant becomes -1 / .0001 = -10000
// and x is 100 and -100. There y is 100² = 10000 from the first function and 1.0001 * 10000 - 1 =
// 10000 from the second.
INSTANTIATE_TEST_SUITE_P(
    Quadratic, TwoParabolasRows,
    testing::Values(RowsCase{"TwoPoints",
                             {"1", "0", "0", "-1", "0", "2"},
                             {"Gleichsetzen :  1 x² +  0 x +  0  = -1 x² +  0 x +  2 ",
                              "Durch Umstellen entsteht : 0 = -2 x² +  0 x +  2 ",
                              "              und weiter : 0 = x² +  0 x + -1 ",
                              "Schnittpunkte : S1( 1 ; 1 ) , S2(-1 ; 1 )"}},
                    RowsCase{"OnePoint",
                             {"1", "0", "0", "-1", "0", "0"},
                             {"Gleichsetzen :  1 x² +  0 x +  0  = -1 x² +  0 x +  0 ",
                              "Durch Umstellen entsteht : 0 = -2 x² +  0 x +  0 ",
                              "              und weiter : 0 = x² +  0 x +  0 ",
                              "Nur 1 Schnittpunkt : S( 0 ; 0 ) !"}},
                    RowsCase{"NoPoint",
                             {"1", "0", "0", "-1", "0", "-2"},
                             {"Gleichsetzen :  1 x² +  0 x +  0  = -1 x² +  0 x + -2 ",
                              "Durch Umstellen entsteht : 0 = -2 x² +  0 x + -2 ",
                              "              und weiter : 0 = x² +  0 x +  1 ",
                              "Keine Schnittpunkte (Diskriminante kleiner als Null) !"}},
                    // Row 25 unrounded, the rows below rounded.
                    RowsCase{"NearlyEqualFactors",
                             {"1", "0", "0", "1.0001", "0", "-1"},
                             {"Gleichsetzen :  1 x² +  0 x +  0  =  1.0001 x² +  0 x + -1 ",
                              "Durch Umstellen entsteht : 0 =  9.9999999999989E-5 x² +  0 x + -1 ",
                              "              und weiter : 0 = x² +  0 x + -10000 ",
                              "Schnittpunkte : S1( 100 ; 10000 ) , S2(-100 ; 10000 )"}}),
    [](const testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

// Equal factors of x²: the equation is linear, and row 27 stays empty.
INSTANTIATE_TEST_SUITE_P(
    Linear, TwoParabolasRows,
    testing::Values(RowsCase{"Identical",
                             {"1", "2", "3", "1", "2", "3"},
                             {"Gleichsetzen :  1 x² +  2 x +  3  =  1 x² +  2 x +  3 ",
                              "Durch Umstellen entsteht :  2 x +  3  =  2 x +  3 ",
                              "Die Funktionen sind identisch (unendlich viele Schnittpunkte) !",
                              ""}},
                    RowsCase{"Parallel",
                             {"1", "0", "0", "1", "0", "1"},
                             {"Gleichsetzen :  1 x² +  0 x +  0  =  1 x² +  0 x +  1 ",
                              "Durch Umstellen entsteht :  0 x +  0  =  0 x +  1 ",
                              "Die Funktionen haben keinen gemeinsamen Schnittpunkt !", ""}},
                    RowsCase{"OnePoint",
                             {"1", "0", "0", "1", "2", "-1"},
                             {"Gleichsetzen :  1 x² +  0 x +  0  =  1 x² +  2 x + -1 ",
                              "Durch Umstellen entsteht :  0 x +  0  =  2 x + -1 ",
                              "Nur ein Schnittpunkt S( .5 ; .25 ) !", ""}},
                    RowsCase{"RoundedPoint",
                             {"2", "1", "", "2", "-2", ".5"},
                             {"Gleichsetzen :  2 x² +  1 x +  0  =  2 x² + -2 x +  .5 ",
                              "Durch Umstellen entsteht :  1 x +  0  = -2 x +  .5 ",
                              "Nur ein Schnittpunkt S( .167 ; .222 ) !", ""}}),
    [](const testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

TEST(TwoParabolasDialog, ShowsItsTextsAndFields) {
  // The script stops at the open dialog, before any entry, so the first field is still the active
  // one.
  const auto run = Play("px10", kToTwoParabolas + "snap dialog\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto& s = run.Snap("dialog");
  EXPECT_EQ(s.mode, "mode 0");
  EXPECT_EQ(s.TextAt(3, 25, 32), " Unterprogramm >Schnittpunkt 2< ");
  EXPECT_EQ(s.TextAt(5, 9, 63), "Schreibweise der allg.Form (1.Fkt.): y = ƒ(x) = a1x² + b1x + c1");
  EXPECT_EQ(s.TextAt(7, 9, 44), "Gib nun bitte a1,b1 und c1 ein [ a1 <> 0 ] !");
  EXPECT_EQ(s.TextAt(11, 9, 63), "Schreibweise der allg.Form (2.Fkt.): y = ƒ(x) = a2x² + b2x + c2");
  EXPECT_EQ(s.TextAt(13, 9, 43), "Gib nun bitte a2,b2 und c2 ein [a2 <> 0 ] !");
  struct Label {
    int row;
    int col;
    const char* text;
  };
  // Two rows of three labels, the first function in row 9 and the second in row 15, with the same
  // columns in both.
  const Label labels[] = {{9, 9, "a1 = "},  {9, 27, "b1 = "},  {9, 45, "c1 = "},
                          {15, 9, "a2 = "}, {15, 27, "b2 = "}, {15, 45, "c2 = "}};
  for (const Label& label : labels) {
    EXPECT_EQ(s.TextAt(label.row, label.col, 5), label.text);
    // The active field is picked by row and column, since the first letter a would fit both a1 and
    // a2. Only a1 has the active colours when the dialog opens.
    EXPECT_EQ(s.AttrAt(label.row, label.col + 6), label.row == 9 && label.col == 9 ? 0x1F : 0x30)
        << label.text;
  }
  EXPECT_EQ(s.AttrAt(1, 1), 0xCF); // text screen in white on light red
}

TEST(TwoParabolasDialog, ANullFactorBeepsAndAsksAgainWithTheEntries) {
  struct Rejected {
    std::vector<std::string> fields;
    // The keys start from the first field, where the dialog begins again after a refusal.
    std::string fix; // keys that make both factors nonzero
  };
  // The first case has a zero in a1, which is already active, so one Backspace is enough. The
  // second leaves a2 blank, three Tabs further on, where nothing has to be deleted.
  const Rejected cases[] = {
      {{"0", "1", "2", "3", "4", "5"}, "key Backspace\ntype 6\n"},
      {{"6", "1", "2", "", "4", "5"}, "key Tab 3\ntype 3\n"},
  };
  for (const Rejected& c : cases) {
    // The snapshot is taken between the refused PgDn and the correction, so it shows the dialog
    // with the old entries.
    const auto run = Play("px10", kToTwoParabolas + FieldKeys(c.fields) + "snap again\n" + c.fix +
                                      "key PgDn\nsnap result\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto& again = run.Snap("again");
    EXPECT_EQ(again.mode, "mode 0");
    EXPECT_EQ(again.beeps, 1);
    EXPECT_EQ(again.TextAt(3, 25, 32), " Unterprogramm >Schnittpunkt 2< ");
    // Field b1 in column 33 and field c2 in column 51 have the same entries in both cases, so one
    // pair of checks serves for both.
    EXPECT_EQ(again.TextAt(9, 33, 8), "1       ");
    EXPECT_EQ(again.TextAt(15, 51, 8), "5       ");
    const auto& result = run.Snap("result");
    // The count has not grown since the refusal, so the corrected entries were accepted.
    EXPECT_EQ(result.beeps, 1);
    // Both corrections lead to the same six numbers, 6, 1, 2 and 3, 4, 5. The row therefore also
    // proves that the entries not checked above were kept.
    ExpectRow(result, 24, "Gleichsetzen :  6 x² +  1 x +  2  =  3 x² +  4 x +  5 ");
  }
}

} // namespace
