// The seven tasks reached from the Extras screen, by their letters and by
// clicks on their buttons.
#include "extras_play.h"
#include "platform/palette.h"
#include "screen/colours.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace extras_test;
using testing_support::Pictures;
using testing_support::Play;
using testing_support::Snapshot;

// A point of the 640 x 480 picture, counted from 0 at the top left with y growing downwards.
struct Pixel {
  int x, y;
};

// One entry serves both sides of the test: AllTasks takes key, button row and entries from it to
// play the task, and the Expect functions compare the screens with the rest.
struct TaskCase {
  std::string key;
  // The text row that is clicked in the mouse round; the keyboard round uses key instead.
  int buttonRow;
  std::string title;
  std::vector<std::pair<int, std::string>> dialog; // screen rows from column 9
  // What is typed, in the order of the dialog's fields.
  std::vector<std::string> entries;
  std::string headline;
  // The rows below the graph, from screen row 24 to row 28; the last shares its row with the menu
  // hint.
  PanelRows panel;
  int headlineColour = kYellow;
  int panelColour = kWhite;
  // A pixel the curve must cover. The origin is at (320, 200) and one unit is 20 pixels, so y = 2x
  // - 3 at x = 1 gives -1 and the pixel (340, 220).
  Pixel onCurve = {};
};

// The position in this list numbers the snaps of a task. The expected values follow from the
// entries: x³ - 3x + 2 is (x - 1)²(x + 2), hence the double zero at 1 and the single one at -2,
// and its value 2 at x = 0 puts the curve 40 pixels above the origin, at (320, 160). For
// -2·cos(0.5x) the period is 2π / 0.5 = 12.566371.
const std::vector<TaskCase> kTasks = {
    {"l",
     4,
     "Unterprogramm >lineare Funktion<",
     {{5, "Schreibweise der linearen Funktion : y = ƒ(x) = mx + n"},
      {7, "Gib nun bitte m und n ein !"},
      {9, "m =               n ="}},
     {"2", "-3"},
     "Die lineare Funktion y = ƒ(x) =  2x +-3 !",
     {{kXRow, "   y :    -9      -7      -5      -3      -1       1       3       5", "",
       "   Nullstelle :  1.5", "   Schnittpunkt mit y-Achse : y = -3 ; monoton steigend"}},
     kYellow,
     kWhite,
     {340, 220}},
    {"p",
     7,
     "Unterprogramm >Potenzfunktionen<",
     {{5, "Schreibweise der Potenzfunktionen : y = ƒ(x)= a * x^n"},
      {7, "Gib nun bitte a und n ein (n < 100) !"},
      {9, "a =               n ="}},
     {"2", "3"},
     "Die Potenzfunktion y = ƒ(x) =  2* x^  3",
     {{kXRow, RuleRow(), "   y :    -54     -16     -2       0       2       16      54      128",
       "", "   Die Funktion ist ganzrational und ungerade !"}},
     kYellow,
     kWhite,
     {340, 160}},
    {"e",
     10,
     "Unterprogramm >Exponentialfunktionen<",
     {{5, "Schreibweise der Exponentialfkt.: y = ƒ(x) = c * a^x"},
      {7, "(c <> 0 ; a > 0 ; a <> 1)"},
      {9, "Gib nun bitte c und a ein !"},
      {11, "c =               a ="}},
     {"1", "10"},
     "Die Exponentialfunktion y = ƒ(x) =  1 *  10^ x !",
     {{kXRow, RuleRow(), "   y :     0       .01     .1      1       10      100     1000    10000",
       "", "   Keine Nullstelle , eineindeutig und monoton steigend !"}},
     kYellow,
     kWhite,
     {320, 180}},
    {"f",
     13,
     "Unterprogramm >Kubische Funktion<",
     {{5, "Schreibweise der Potenzfunktionen : y = ƒ(x) = ax³ + bx² + cx + d"},
      {7, "Gib nun bitte a,b,c und d ein (a <> 0) !"},
      {9, "a =               b ="},
      {11, "c =               d ="}},
     {"1", "0", "-3", "2"},
     "Die kubische Funktion y = ƒ(x) =  1* x³ + 0* x² +-3x + 2 !",
     {{kXRow, "   y :    -16      0       4       2       0       4       20      54", "",
       "   Die Funktion hat 2 reelle Nullstellen !", "   x1 = -2   x2 =  1 (doppelt)"}},
     kRed,
     kWhite,
     {320, 160}},
    {"s",
     16,
     "Unterprogramm >Sinusfunktion<",
     {{5, "allgemeine Schreibweise der Sinusfunktion : y = ƒ(x) = a·sin(bx)"},
      {6, "Gib nun bitte a und b [ a <> 0 und b > 0 ] ein !"},
      {7, "Für die normale Sinusfunktion sind a = 1 und b = 1 !"},
      {9, "a =               b ="}},
     {"1", "1"},
     "Die Funktion y = ƒ(x) = 1 sin( 1x) !",
     {{"   Die Funktion ist in y-Richtung unverändert und in x-Richtung unverändert !",
       "   Wertebereich : -1 <= y <=  1", "   Definitionsbereich : alle reellen Zahlen",
       "   Nullstellen : alle Vielfachen von  3.14159 [ bzw.von 180 ° ]",
       "   kleinste Periode : p =  6.283185"}},
     kYellow,
     kWhite,
     {351, 180}},
    {"k",
     19,
     "Unterprogramm >Kosinusfunktion<",
     {{5, "allg.Schreibweise der Kosinusfunktion : y = ƒ(x) = a·cos(bx)"},
      {6, "Gib nun bitte a und b [ a <> 0 und b > 0 ] ein !"},
      {7, "Für die normale Kosinusfunktion sind a = 1 und b = 1 !"},
      {9, "a =               b ="}},
     {"-2", "0.5"},
     "Die Funktion y = ƒ(x) =-2 cos( .5x) !",
     {{"   Die Funktion ist in y-Richtung gestreckt und in x-Richtung gestreckt !",
       "   Wertebereich : -2 <= y <=  2", "   Definitionsbereich : alle reellen Zahlen",
       "   Nullstellen : alle ungeraden Vielfachen von  3.14159  [ bzw.von 180 ° ]",
       "   kleinste Periode : p =  12.566371"}},
     kYellow,
     kWhite,
     {320, 240}},
    {"t",
     22,
     "Unterprogramm >Tangensfunktion<",
     {{5, "Schreibweise der Tangensfunktion : y = ƒ(x) = a·tan(bx)"},
      {6, "Gib nun bitte a und b [ a <> 0 ; b > 0 ] ein !"},
      {7, "Bei der normalen Tangensfunktionen sind a = 1 und b = 1 !"},
      {9, "a =               b ="}},
     {"1", "1"},
     "Die Funktion y = ƒ(x) = tanx !",
     {{"   Def.-Bereich : alle reellen Zahlen [außer unger.Vielfachen von 1.5708 ]",
       "   Wertebereich : alle reellen Zahlen", "   Nullstellen  : alle Vielfachen von 3.14159 !",
       "   Monotonieverhalten : in allen Teilintervallen monoton steigend",
       "   kleinste Periode : 3.14159 !"}},
     kYellow,
     kYellow,
     {320, 200}},
};

// Meant for a snap taken before anything is typed, while the fields are still empty.
void ExpectDialog(const Snapshot& snap, const TaskCase& task) {
  EXPECT_EQ(snap.mode, "mode 0") << task.title;
  // The title is searched for anywhere in the row, so its column is left open; only the frame's
  // corner is tied to column 7.
  EXPECT_NE(snap.Row(3).find("═ " + task.title + " ═"), std::string::npos) << snap.Row(3);
  EXPECT_EQ(snap.TextAt(3, 7, 1), "╔") << task.title;
  for (const auto& [row, text] : task.dialog) {
    // Compares just as many cells as the expected text has, so whatever stands to the right of it
    // is not checked.
    EXPECT_EQ(snap.TextAt(row, 9, Length(text)), text) << task.title << ", row " << row;
  }
  EXPECT_EQ(snap.AttrAt(1, 1), 0x2F) << task.title; // white on green behind the dialog
}

// Whether the text cell shows a pixel in the colour.
bool CellHas(const platform::Picture& picture, int row, int col, int colour) {
  // A cell is 8 pixels wide and 16 high, and text rows and columns count from 1: row 2, column 25
  // covers y from 16 to 31 and x from 192 to 199.
  for (int y = 16 * (row - 1); y < 16 * row; ++y) {
    for (int x = 8 * (col - 1); x < 8 * col; ++x) {
      // One pixel is enough, since a letter leaves the rest of its cell to the background.
      if (picture.At(x, y) == platform::kVgaPalette[colour]) {
        return true;
      }
    }
  }
  return false;
}

// The headline's colour, the panel texts', the menu hint in blue and a point
// of the curve in dark grey.
void ExpectColours(const platform::Picture& picture, const TaskCase& task) {
  // The column of the headline's first letter when centred in 80 columns: the 30 characters of the
  // tangent's headline give 51 / 2, rounded down to 25. The cell must not be blank, or no pixel
  // would have the text's colour.
  const int headlineCol = (80 - Length(task.headline) + 1) / 2;
  EXPECT_TRUE(CellHas(picture, 2, headlineCol, task.headlineColour)) << task.title;
  // Column 4 of the first panel row, as the panel texts begin after three blanks.
  EXPECT_TRUE(CellHas(picture, 24, 4, task.panelColour)) << task.title;
  // The other panel colour must be missing, which tells white panels from the tangent's yellow
  // one. A panel in a third colour would be compared with white only.
  EXPECT_FALSE(CellHas(picture, 24, 4, task.panelColour == kWhite ? kYellow : kWhite))
      << task.title;
  EXPECT_TRUE(CellHas(picture, 28, 63, kBlue)) << task.title;
  // Where x is 320 the point also lies on the y axis, so the curve's colour has to win over the
  // axis there.
  EXPECT_EQ(picture.At(task.onCurve.x, task.onCurve.y), platform::kVgaPalette[kDarkGrey])
      << task.title;
}

// One script: each task from the Extras screen, its dialog, its graph screen,
// and "m" back to the main menu.
std::string AllTasks(bool byMouse) {
  // All tasks share one run of the program, so something left over from one task would show in the
  // next.
  std::string script;
  for (std::size_t i = 0; i < kTasks.size(); ++i) {
    const TaskCase& task = kTasks[i];
    // The test builds the same names from the same index to find the snaps again: the first task
    // has dialog0 and graph0.
    const std::string n = std::to_string(i);
    // These keys start from the main menu, so each round has to end with "m".
    script += kToExtras;
    // The buttons are told apart by their row alone; the second task gives "click 7 12" or "key
    // p".
    script +=
        byMouse ? "click " + std::to_string(task.buttonRow) + " 12\n" : "key " + task.key + "\n";
    // The dialog is snapped before its entries are typed, and the graph once they have been
    // confirmed.
    script += "snap dialog" + n + "\n" + FieldKeys(task.entries) + "snap graph" + n + "\nkey m\n";
  }
  return script + "snap menu\n";
}

// The whole tour is played twice, first by keys and then by mouse, and both must show the same
// screens. The pictures are read as well, because the colours cannot be judged from the text.
TEST(ExtrasFromTheMenu, EveryButtonStartsItsTask) {
  for (const bool byMouse : {false, true}) {
    const auto run = Play("px10", AllTasks(byMouse), "", Pictures::Read);
    // Stops the test here, since the snaps of a failed run may be missing; after a failure by keys
    // the mouse tour is not played.
    ASSERT_EQ(run.status, 0) << run.errors;
    for (std::size_t i = 0; i < kTasks.size(); ++i) {
      const std::string n = std::to_string(i);
      ExpectDialog(run.Snap("dialog" + n), kTasks[i]);
      ExpectPanel(run.Snap("graph" + n), kTasks[i].headline, kTasks[i].panel, kTasks[i].title);
      ExpectColours(run.PictureOf("graph" + n), kTasks[i]);
    }
    // Shows that "m" led back from the last task too, which no later task would reveal.
    EXPECT_EQ(run.Snap("menu").TextAt(1, 2, 8), "Parabolx");
    EXPECT_EQ(run.Snap("menu").beeps, 0);
  }
}

} // namespace
