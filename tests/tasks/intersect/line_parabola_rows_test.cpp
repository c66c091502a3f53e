/*
 * Plays the line and parabola task with given entries and compares the four result rows with the
 * exact text expected. Each case starts the program anew, goes through the menu to the dialog,
 * fills the fields and takes a snapshot of the result. Two further tests look at the dialog
 * itself: its texts and colours when it opens, and how it keeps the entries after a zero factor of
 * x². Results are read from named snapshots, so a script must contain the snap before a test can
 * ask for it.
 */
#include "play_rows.h"
#include "support/dialog_keys.h"

#include <array>

namespace {

using intersect_test::ExpectRow;
using intersect_test::kToLineParabola;
using testing_support::FieldKeys;
using testing_support::Play;

struct RowsCase {
  // Used as the ending of the test's name, so it must be unique within the suite and free of
  // blanks and punctuation.
  const char* name;
  std::vector<std::string> fields; // m, n, a, b, c
  // Given without the leading blank and the padding, which ExpectRow adds. Blanks inside a text
  // and at its end count, because the whole row is compared.
  std::array<std::string, 4> rows; // 24 to 27
};

void PrintTo(const RowsCase& c, std::ostream* os) {
  *os << c.name;
}

class LineParabolaRows : public testing::TestWithParam<RowsCase> {};

TEST_P(LineParabolaRows, ShowTheEquationsAndThePoints) {
  const RowsCase& c = GetParam();
  const auto run = Play("px10", kToLineParabola + FieldKeys(c.fields) + "snap result\n");
  // Checked before any snapshot is read, as a script that failed may not have reached its snap.
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto& snap = run.Snap("result");
  EXPECT_EQ(snap.mode, "mode 12");
  // A beep would mean that the dialog had turned the entries down.
  EXPECT_EQ(snap.beeps, 0);
  EXPECT_EQ(snap.TextAt(2, 13, 55), "Schnittpunkte von linearer und quadratischer Funktion !");
  for (int i = 0; i < 4; ++i) {
    ExpectRow(snap, 24 + i, c.rows[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(snap.TextAt(28, 50, 25), ">Weiter nach Tastendruck<");
}

// DownwardParabola can be followed by hand: p = (1.5 + .5) / -2 = -1 and q = (3 - 2) / -2 = -.5.
// The discriminant is .25 + .5 = .75 with the root .866, so x is .5 + .866 = 1.366 and .5 - .866 =
// -.366. The line gives y = -.5 * 1.366 + 2 = 1.317 and 2.183. In EquationTooLongForItsRow the
// text of row 24 is cut after 79 characters, which fill columns 2 to 80.
INSTANTIATE_TEST_SUITE_P(
    All, LineParabolaRows,
    testing::Values(RowsCase{"TwoPoints",
                             {"0", "0", "1", "0", "-4"},
                             {"Gleichsetzen der Funktionen :  0 x + 0  =  1 x² + 0 x + -4 ",
                              "Durch Umstellen entsteht 0 =  1 x² +  0 x + -4 ",
                              "und weiter ...           0 = x² +  0 x + -4 ",
                              "Schnittpunkte : S1( 2 ; 0 ) und S2(-2 ; 0 )"}},
                    RowsCase{"Tangent",
                             {"2", "-1", "1", "0", "0"},
                             {"Gleichsetzen der Funktionen :  2 x +-1  =  1 x² + 0 x +  0 ",
                              "Durch Umstellen entsteht 0 =  1 x² + -2 x +  1 ",
                              "und weiter ...           0 = x² + -2 x +  1 ",
                              "Nur ein Schnittpunkt : S( 1 ; 1 ) !"}},
                    RowsCase{"EquationTooLongForItsRow",
                             {"-1.23e-9", "-1.23e-9", "-1.23e-9", "-1.23e-9", "-1.23e-9"},
                             {"Gleichsetzen der Funktionen : -.00000000123 x +-.00000000123  = "
                              "-.00000000123 x",
                              "Durch Umstellen entsteht 0 = -.00000000123 x² +  0 x +  0 ",
                              "und weiter ...           0 = x² +  0 x +  0 ",
                              "Nur ein Schnittpunkt : S( 0 ; 0 ) !"}},
                    RowsCase{"NoPoint",
                             {"0", "-1", "1", "0", "0"},
                             {"Gleichsetzen der Funktionen :  0 x +-1  =  1 x² + 0 x +  0 ",
                              "Durch Umstellen entsteht 0 =  1 x² +  0 x +  1 ",
                              "und weiter ...           0 = x² +  0 x +  1 ",
                              "Keine Schnittpunkte (Diskriminante kleiner als Null) !"}},
                    // Inputs unrounded, every computed item rounded on its own, y from the line.
                    RowsCase{"RoundedItems",
                             {"1", ".0005", "3", ".1234", "-1"},
                             {"Gleichsetzen der Funktionen :  1 x + .0005  =  3 x² + .1234 x + -1 ",
                              "Durch Umstellen entsteht 0 =  3 x² + -.877 x + -1 ",
                              "und weiter ...           0 = x² + -.292 x + -.333 ",
                              "Schnittpunkte : S1( .742 ; .742 ) und S2(-.45 ;-.449 )"}},
                    RowsCase{"DownwardParabola",
                             {"-.5", "2", "-2", "1.5", "3"},
                             {"Gleichsetzen der Funktionen : -.5 x + 2  = -2 x² + 1.5 x +  3 ",
                              "Durch Umstellen entsteht 0 = -2 x² +  2 x +  1 ",
                              "und weiter ...           0 = x² + -1 x + -.5 ",
                              "Schnittpunkte : S1( 1.366 ; 1.317 ) und S2(-.366 ; 2.183 )"}},
                    // Empty fields count as 0.
                    RowsCase{"EmptyFields",
                             {"", "", "1", "", ""},
                             {"Gleichsetzen der Funktionen :  0 x + 0  =  1 x² + 0 x +  0 ",
                              "Durch Umstellen entsteht 0 =  1 x² +  0 x +  0 ",
                              "und weiter ...           0 = x² +  0 x +  0 ",
                              "Nur ein Schnittpunkt : S( 0 ; 0 ) !"}}),
    [](const testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

TEST(LineParabolaDialog, ShowsItsTextsAndFields) {
  // No field keys are sent, so the snapshot shows the dialog as it opens, with the first field
  // active.
  const auto run = Play("px10", kToLineParabola + "snap dialog\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto& s = run.Snap("dialog");
  EXPECT_EQ(s.mode, "mode 0");
  EXPECT_EQ(s.TextAt(3, 25, 32), " Unterprogramm >Schnittpunkt 1< ");
  EXPECT_EQ(s.TextAt(5, 9, 54), "Schreibweise der linearen Funktion : y = ƒ(x) = mx + n");
  EXPECT_EQ(s.TextAt(7, 9, 27), "Gib nun bitte m und n ein !");
  EXPECT_EQ(s.TextAt(11, 9, 62), "Schreibweise der allg.quadr.Funktion : y = ƒ(x) = ax² + bx + c");
  EXPECT_EQ(s.TextAt(13, 9, 38), "Gib nun bitte a,b und c [a <> 0] ein !");
  // Labels and fields in the rows 6 and 12 of the dialog, which opens at row 3, column 7.
  struct Label {
    int row;
    int col;
    const char* text;
  };
  const Label labels[] = {
      {9, 9, "m = "}, {9, 27, "n = "}, {15, 9, "a = "}, {15, 27, "b = "}, {15, 45, "c = "}};
  for (const Label& label : labels) {
    EXPECT_EQ(s.TextAt(label.row, label.col, 4), label.text);
    // A field starts 6 columns after its label. The high half of an attribute is the background
    // and the low half the text colour: the active field m is white on blue (0x1F), the others are
    // black on cyan (0x30).
    EXPECT_EQ(s.AttrAt(label.row, label.col + 6), label.text[0] == 'm' ? 0x1F : 0x30) << label.text;
  }
  EXPECT_EQ(s.AttrAt(1, 1), 0xBF); // text screen in white on light cyan
}

TEST(LineParabolaDialog, ANullFactorBeepsAndAsksAgainWithTheEntries) {
  // Zero, a blank field and a negative zero must all be refused as the factor of x².
  for (const std::string a : {"0", "", "-0"}) {
    // The dialog starts again in its first field, so two Tabs lead to a. Two Backspaces are enough
    // for the longest entry, "-0", and the 5 then makes the factor valid.
    const auto run = Play("px10", kToLineParabola + FieldKeys({"2", "-1", a, "3", "4"}) +
                                      "snap again\nkey Tab 2\nkey Backspace 2\ntype 5\nkey PgDn\n" +
                                      "snap result\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto& again = run.Snap("again");
    EXPECT_EQ(again.mode, "mode 0") << a;
    // Exactly one beep for one refused PgDn.
    EXPECT_EQ(again.beeps, 1) << a;
    EXPECT_EQ(again.TextAt(3, 25, 32), " Unterprogramm >Schnittpunkt 1< ");
    EXPECT_EQ(again.TextAt(5, 9, 34), "Schreibweise der linearen Funktion");
    // The fields m, n and c still hold their entries, so the user has to correct only a. That b
    // was kept shows in row 24 of the result.
    EXPECT_EQ(again.TextAt(9, 15, 8), "2       ");
    EXPECT_EQ(again.TextAt(9, 33, 8), "-1      ");
    EXPECT_EQ(again.TextAt(15, 51, 8), "4       ");
    ExpectRow(run.Snap("result"), 24,
              "Gleichsetzen der Funktionen :  2 x +-1  =  5 x² + 3 x +  4 ");
    // Still one beep: the corrected entries were accepted, and surplus Backspaces in a short or
    // blank field made no sound.
    EXPECT_EQ(run.Snap("result").beeps, 1) << a;
  }
}

} // namespace
