// What each task shows for the entries whose texts differ: the rows of its
// panel and its headline, exactly, over all 80 columns.
#include "extras_play.h"
#include "support/case_name.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace extras_test;
using testing_support::Play;

// Plays each task of the Extras menu from its key to its finished graph screen and compares that
// screen with literal rows. A case is only data: one parameterised test turns it into a play
// script, runs it, takes the snapshot named "graph" and checks the headline and the listed rows.
// The suites below group the cases by task. Expected texts are written without trailing blanks,
// and the helpers pad them to 80 columns, so stray characters to the right of a text fail as well.
struct PanelCase {
  const char* what;
  // The menu key that picks the task once kToExtras has led to the Extras menu, such as "l" for
  // the line or "k" for the cosine.
  std::string key;
  // Typed as they stand, in the order of the dialog's fields; the screen may write them
  // differently, as "-0.5" becomes "-.5" in a headline.
  std::vector<std::string> entries;
  std::string headline;                          // empty: not checked
  // A row not listed here is not checked at all, while a row listed with an empty text must be
  // blank, or in row 28 hold nothing but the menu hint.
  std::vector<std::pair<int, std::string>> rows; // row 28 without the menu hint
};

// GoogleTest finds this overload through the type's namespace and uses it in failure messages;
// without it the case would be printed as raw bytes.
void PrintTo(const PanelCase& c, std::ostream* os) {
  *os << c.what;
}

class Panel : public testing::TestWithParam<PanelCase> {};

TEST_P(Panel, ShowsItsRows) {
  const PanelCase& c = GetParam();
  const auto run =
      Play("px10", kToExtras + "key " + c.key + "\n" + FieldKeys(c.entries) + "snap graph\n");
  // Stops at a failed run and prints its errors, as the snapshot is the script's last step and is
  // of no use after a failure.
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto& snap = run.Snap("graph");
  EXPECT_EQ(snap.mode, "mode 12");
  // A refused entry beeps, so silence shows that the dialog took the entries at the first attempt.
  EXPECT_EQ(snap.beeps, 0);
  if (!c.headline.empty()) {
    // Centring counts code-page characters, not UTF-8 bytes, so ƒ is one column. "Die
    // Potenzfunktion y = ƒ(x) =  1* x^  2" has 39 characters: (80 - 39 + 1) / 2 = 21 is its first
    // column, with 20 blanks before it.
    EXPECT_EQ(snap.Row(2), HeadlineRow(c.headline));
  }
  for (const auto& [row, text] : c.rows) {
    // Row 28 shares its line with the menu hint, so its text is padded to 62 columns and the 18
    // characters of the hint complete the 80. Padding never cuts, so an expected text over 62
    // characters could not match.
    EXPECT_EQ(snap.Row(row), row == 28 ? StatusRow(text) : Padded(text)) << "row " << row;
  }
}

// Indents the power task's text to column 4. The longest one used here, on the hyperbola, has 57
// characters and so takes 60 of the 62 columns before the menu hint.
std::string PowerClass(const std::string& text) {
  return text.empty() ? text : "   " + text;
}

// Table values have 2 decimals and the zero -n/m has 3: for 3x + 1 it is -.333, and for 1234567x +
// .123 about -1e-7, shown as 0. With m = -1e13 the values run from 3e13 down to -4e13. The 2nd,
// 4th, 5th and 7th are shown and the 1st, 3rd and 6th left blank, as they would run into the next
// one shown. The 8th has 15 characters and would end in column 81 if it began in column 67, so it
// opens row 26.
INSTANTIATE_TEST_SUITE_P(
    Linear, Panel,
    testing::Values(
        PanelCase{"parallel to the x axis",
                  "l",
                  {"0", "5"},
                  "Die lineare Funktion y = ƒ(x) =  0x + 5 !",
                  {{25, "   y :     5       5       5       5       5       5       5       5"},
                   {27, "   keine Nullstelle !"},
                   {28, "   Schnittpunkt mit y-Achse : y =  5 ; parallel zur x-Achse"}}},
        PanelCase{"y = 0: every x a zero",
                  "l",
                  {"0", "0"},
                  "",
                  {{27, "   jede Zahl ist Nullstelle !"},
                   {28, "   Schnittpunkt mit y-Achse : y =  0 ; parallel zur x-Achse"}}},
        PanelCase{"the 8th entry starts the next row: the 7th has room",
                  "l",
                  {"-1e13", "0"},
                  "",
                  {{25, "   y :             20000000000000  0      -10000000000000 "
                        "-30000000000000"},
                   {26, "-40000000000000"}}},
        PanelCase{"falling",
                  "l",
                  {"-0.5", "1"},
                  "Die lineare Funktion y = ƒ(x) = -.5x + 1 !",
                  {{25, "   y :     2.5     2       1.5     1       .5      0      -.5     -1"},
                   {27, "   Nullstelle :  2"},
                   {28, "   Schnittpunkt mit y-Achse : y =  1 ; monoton fallend"}}},
        PanelCase{"the zero to 3 decimals",
                  "l",
                  {"3", "1"},
                  "",
                  {{25, "   y :    -8      -5      -2       1       4       7       10      13"},
                   {27, "   Nullstelle : -.333"}}},
        PanelCase{
            "entries too long for their cells left blank, a tiny zero",
            "l",
            {"1234567", "0.123"},
            "Die lineare Funktion y = ƒ(x) =  1234567x + .123 !",
            {{24, kXRow},
             {25, "   y :            -2469133.88      .12             2469134.12      4938268.12"},
             {26, ""},
             {27, "   Nullstelle :  0"}}}),
    testing_support::ByWhat{});

// The table stands in row 26 here, below the rule. "--" marks an undefined value, such as a root
// left of 0 or 0 to the power 0 or -1, and stays even when the factor is 0. A blank cell means a
// value too large to show, such as 2^99. A root is recognised from 1/n to 3 decimals: 1/.3333 =
// 3.0003 counts as 3. Factor 0 takes precedence over the exponent's text, and a negative factor
// gets no text.
INSTANTIATE_TEST_SUITE_P(
    Power, Panel,
    testing::Values(
        PanelCase{"even parabola",
                  "p",
                  {"1", "2"},
                  "Die Potenzfunktion y = ƒ(x) =  1* x^  2",
                  {{25, RuleRow()},
                   {26, "   y :     9       4       1       0       1       4       9       16"},
                   {28, PowerClass("Die Funktion ist ganzrational und gerade (Parabel) !")}}},
        PanelCase{"the line y = x",
                  "p",
                  {"1", "1"},
                  "",
                  {{28, PowerClass("Funktionsgraph ist die Gerade y = x !")}}},
        PanelCase{"square root, undefined left of 0",
                  "p",
                  {"1", "0.5"},
                  "",
                  {{26, "   y :    --      --      --       0       1       1.41    1.73    2"},
                   {28, PowerClass("Es handelt sich um die Quadratwurzelfunktion !")}}},
        PanelCase{"exponent 0, undefined at 0",
                  "p",
                  {"1", "0"},
                  "",
                  {{26, "   y :     1       1       1      --       1       1       1       1"},
                   {28, PowerClass("Der Graph verläuft parallel zur x-Achse !")}}},
        PanelCase{"fourth root",
                  "p",
                  {"1", "0.25"},
                  "",
                  {{28, PowerClass("Es handelt sich um eine Wurzelfunktion ( 4 .Wurzel) !")}}},
        PanelCase{"third root from 1/n to 3 decimals",
                  "p",
                  {"1", "0.3333"},
                  "",
                  {{28, PowerClass("Es handelt sich um eine Wurzelfunktion ( 3 .Wurzel) !")}}},
        PanelCase{"hyperbola",
                  "p",
                  {"1", "-1"},
                  "Die Potenzfunktion y = ƒ(x) =  1* x^ -1",
                  {{26, "   y :    -.33    -.5     -1      --       1       .5      .33     .25"},
                   {28, PowerClass("Die Funktion ist gebrochenrational u.ungerade (Hyperbel)!")}}},
        PanelCase{"even fraction",
                  "p",
                  {"1", "-2"},
                  "",
                  {{28, PowerClass("Die Funktion ist gebrochenrational und gerade !")}}},
        PanelCase{"negative factor: no text", "p", {"-1", "2"}, "", {{28, ""}}},
        PanelCase{"odd",
                  "p",
                  {"2", "1"},
                  "",
                  {{28, PowerClass("Die Funktion ist ganzrational und ungerade !")}}},
        PanelCase{"factor 0: on the x axis, no parabola",
                  "p",
                  {"0", "2"},
                  "",
                  {{26, "   y :     0       0       0       0       0       0       0       0"},
                   {28, PowerClass("Der Graph liegt auf der x-Achse !")}}},
        PanelCase{"factor 0: on the x axis, no hyperbola",
                  "p",
                  {"0", "-1"},
                  "",
                  {{26, "   y :     0       0       0      --       0       0       0       0"},
                   {28, PowerClass("Der Graph liegt auf der x-Achse !")}}},
        PanelCase{"factor 0 with a fractional exponent",
                  "p",
                  {"0", "0.5"},
                  "",
                  {{26, "   y :    --      --      --       0       0       0       0       0"},
                   {28, PowerClass("Der Graph liegt auf der x-Achse !")}}},
        PanelCase{"from 10^10 on a blank cell",
                  "p",
                  {"1", "99"},
                  "Die Potenzfunktion y = ƒ(x) =  1* x^  99",
                  {{26, "   y :                    -1       0       1"},
                   {28, PowerClass("Die Funktion ist ganzrational und ungerade !")}}},
        PanelCase{"fractional exponent: no text",
                  "p",
                  {"1", "1.5"},
                  "",
                  {{26, "   y :    --      --      --       0       1       2.83    5.2     8"},
                   {28, ""}}}),
    testing_support::ByWhat{});

const std::string kRising = "   Keine Nullstelle , eineindeutig und monoton steigend !";
const std::string kFalling = "   Keine Nullstelle , eineindeutig und monoton fallend !";

// A negative factor and a base below 1 each reverse the direction, so both together rise again: -1
// * .5^x goes from -1 at x = 0 to -.5 at x = 1. The first value of -1 * 2^x is -.125 and is
// expected as -.12, not -.13. With base 1000, 10^9 at x = 3 may run past its cell because 10^12
// after it is blank.
INSTANTIATE_TEST_SUITE_P(
    Exponential, Panel,
    testing::Values(
        PanelCase{"negative factor",
                  "e",
                  {"-1", "2"},
                  "Die Exponentialfunktion y = ƒ(x) = -1 *  2^ x !",
                  {{26, "   y :    -.12    -.25    -.5     -1      -2      -4      -8      -16"},
                   {28, kFalling}}},
        PanelCase{"base below 1", "e", {"1", "0.5"}, "", {{28, kFalling}}},
        PanelCase{"both", "e", {"-1", "0.5"}, "", {{28, kRising}}},
        PanelCase{"10^12 left blank, 10^9 shown",
                  "e",
                  {"1", "1000"},
                  "",
                  {{26, "   y :     0       0       0       1       1000    1000000 1000000000"}}},
        PanelCase{
            "headline", "e", {"2", "3"}, "Die Exponentialfunktion y = ƒ(x) =  2 *  3^ x !", {}}),
    testing_support::ByWhat{});

// The first cubic is (x - 1)(x - 2)(x - 3), whose zeros are expected in the order 3, 1, 2, not
// sorted. The second is (x + 1)(x - 3)², hence the double zero at 3. In the headline the plus
// signs are fixed and a negative entry brings its own sign, which gives "+-6". For 1e300 the
// values at x = -3 and x = 3 need 9 characters with their sign place, one more than a cell, and
// stay blank; the last value has room.
INSTANTIATE_TEST_SUITE_P(
    Cubic, Panel,
    testing::Values(
        PanelCase{"three zeros",
                  "f",
                  {"1", "-6", "11", "-6"},
                  "Die kubische Funktion y = ƒ(x) =  1* x³ +-6* x² + 11x +-6 !",
                  {{25, "   y :    -120    -60     -24     -6       0       0       0       6"},
                   {27, "   Die Funktion hat 3 reelle Nullstellen (Casus irreducibilis) !"},
                   {28, "   xo1=  3           xo2=  1           xo3=  2"}}},
        PanelCase{"a double zero",
                  "f",
                  {"1", "-5", "3", "9"},
                  "",
                  {{27, "   Die Funktion hat 2 reelle Nullstellen !"},
                   {28, "   x1 = -1   x2 =  3 (doppelt)"}}},
        PanelCase{"the 8th entry starts the next row: the 7th has room",
                  "f",
                  {"1e13", "0", "0", "0"},
                  "",
                  {{25, "   y :            -80000000000000  0       10000000000000 "
                        " 270000000000000"},
                   {26, " 640000000000000"},
                   {27, "   Die Funktion hat eine dreifache Nullstelle !"},
                   {28, "   x0 =  0 (dreifach)"}}},
        PanelCase{"entries too long for their cells left blank, never cut short",
                  "f",
                  {"1e300", "1", "1", "1"},
                  "",
                  {{25, "   y :            -8E+300 -1E+300  1       1E+300  8E+300    "
                        "      6.4E+301"}}}),
    testing_support::ByWhat{});

// Sine zeros are multiples of π/b, cosine zeros odd multiples of π/(2b): b = 3 gives 1.0472 or 60°
// for the sine. With b = 1e15 rounding would leave 0, so the unrounded number is expected. Such
// numbers are long: the sine's row 27 already reaches column 79, with no room for the closing " °
// ]", and the tangent's pole would end in column 81 of row 24, so both are absent. The tangent's
// headline drops a factor a or b of 1, while the cosine's keeps it.
INSTANTIATE_TEST_SUITE_P(
    SineCosineTangent, Panel,
    testing::Values(
        PanelCase{
            "sine compressed",
            "s",
            {"0.5", "3"},
            "Die Funktion y = ƒ(x) = .5 sin( 3x) !",
            {{24, "   Die Funktion ist in y-Richtung gestaucht und in x-Richtung gestaucht !"},
             {27, "   Nullstellen : alle Vielfachen von  1.0472 [ bzw.von 60 ° ]"}}},
        PanelCase{"cosine",
                  "k",
                  {"1", "1"},
                  "Die Funktion y = ƒ(x) = 1 cos( 1x) !",
                  {{27, "   Nullstellen : alle ungeraden Vielfachen von  1.5708  [ bzw.von 90 ° ]"},
                   {28, "   kleinste Periode : p =  6.283185"}}},
        PanelCase{"sine whose period and zeros round to 0",
                  "s",
                  {"1", "1e15"},
                  "",
                  {{27, "   Nullstellen : alle Vielfachen von  3.141592654E-15 [ bzw.von "
                        ".00000000000018"},
                   {28, "   kleinste Periode : p =  6.283185308E-15"}}},
        PanelCase{"tangent whose period and poles round to 0",
                  "t",
                  {"1", "1e15"},
                  "",
                  {{24, "   Def.-Bereich : alle reellen Zahlen [außer unger.Vielfachen von"},
                   {26, "   Nullstellen  : alle Vielfachen von 3.141592654E-15 !"},
                   {28, "   kleinste Periode : 3.141592654E-15 !"}}},
        PanelCase{"tangent falling",
                  "t",
                  {"-1", "1"},
                  "Die Funktion y = ƒ(x) = -1·tanx !",
                  {{27, "   Monotonieverhalten : in allen Teilintervallen monoton fallend"}}},
        PanelCase{
            "tangent with b",
            "t",
            {"1", "2"},
            "Die Funktion y = ƒ(x) = tan( 2x) !",
            {{24, "   Def.-Bereich : alle reellen Zahlen [außer unger.Vielfachen von .7854 ]"},
             {26, "   Nullstellen  : alle Vielfachen von 1.5708 !"},
             {28, "   kleinste Periode : 1.5708 !"}}},
        PanelCase{
            "tangent with a and b",
            "t",
            {"2", "3"},
            "Die Funktion y = ƒ(x) =  2·tan( 3x) !",
            {{24, "   Def.-Bereich : alle reellen Zahlen [außer unger.Vielfachen von .5236 ]"},
             {28, "   kleinste Periode : 1.0472 !"}}}),
    testing_support::ByWhat{});

} // namespace
