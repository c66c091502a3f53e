// The determination tasks end to end: chosen from the menu, filled in, shown
// on the graph screen and printed on a file printer.
#include "platform/codepage.h"
#include "support/case_name.h"
#include "support/file_printer_run.h"
#include "support/play_run.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using testing_support::Play;
using testing_support::Snapshot;

// Items count from 1. Right and Down already stand on the first one, so item 3 needs "key Down 2"
// more, and item 1 gets no further Down line at all.
std::string ChooseItem(int item) {
  std::string keys = "key Right\nkey Down\n";
  if (item > 1) {
    keys += "key Down " + std::to_string(item - 1) + "\n";
  }
  return keys + "key Enter\n";
}

// Types each entry into its field and leaves the dialog with PgDn.
std::string FillDialog(const std::vector<std::string>& entries) {
  std::string keys;
  for (const auto& entry : entries) {
    // An empty entry types nothing but still gets its Tab, so that later entries land in their own
    // fields: {"", "7"} leaves the first field blank and puts 7 into the second.
    if (!entry.empty()) {
      keys += "type " + entry + "\n";
    }
    keys += "key Tab\n";
  }
  return keys + "key PgDn\n";
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  // A text of nothing but spaces has to be caught here, because substr with npos as its start
  // would throw. Spaces inside the text are kept, since the column padding of numbers such as "+
  // 3" is part of what is compared.
  return first == std::string::npos ? ""
                                    : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Builds the whole sheet as it is expected on paper, with the task's statement and the two result
// lines filled in. The comparison is letter for letter, so the wording and the empty lines have to
// match what the program prints.
std::string SheetUtf8(const std::string& statement, const std::string& line1,
                      const std::string& line2) {
  return testing_support::PrinterLines(
      {"Ergebnisausdruck !", "------------------", "", "Aufgabenstellung :",
       "Gesucht ist die Quadratische Funktion mit der folgenden Eingeschaft :", "", statement, "",
       "Ergebnis : Die gesucht Funktion lautet : ", line1, line2, ""});
}

using testing_support::FilePrinterRun;

// One determination with what it must show and print. The rows 24 and 25 are used twice, for the
// screen and as the result lines of the sheet, so both outputs have to agree.
struct TaskCase {
  const char* what;
  int item;
  std::vector<std::string> entries;
  std::string title;
  // Kept apart from the title because they differ for a given vertex: the screen names x and y,
  // the sheet writes S( 2;-1).
  std::string statement; // of the sheet
  std::string row24;
  std::string row25;
};

void PrintTo(const TaskCase& c, std::ostream* out) {
  *out << c.what;
}

class DeterminationResults : public FilePrinterRun, public testing::WithParamInterface<TaskCase> {};

TEST_P(DeterminationResults, ShowAndPrintTheDeterminedFunction) {
  const TaskCase& c = GetParam();
  // The first snapshot is taken before d prints the sheet and the second after it, which lets the
  // test compare the screen on both sides of the printing.
  const auto run =
      Run(ChooseItem(c.item) + FillDialog(c.entries) + "snap graph\nkey d\nsnap printed\n");
  // Stops here if the run failed, since the snapshots read below might not exist; the run's own
  // errors are shown as the reason.
  ASSERT_EQ(run.status, 0) << run.errors;
  const Snapshot& s = run.Snap("graph");
  EXPECT_EQ(s.mode, "mode 12");
  EXPECT_EQ(s.beeps, 0);
  EXPECT_EQ(Trimmed(s.Row(2)), c.title);
  EXPECT_EQ(s.TextAt(24, 1, 4), "    "); // both lines start in column 5
  EXPECT_EQ(Trimmed(s.Row(24)), c.row24);
  EXPECT_EQ(s.TextAt(25, 1, 4), "    ");
  EXPECT_EQ(Trimmed(s.Row(25)), c.row25);
  EXPECT_EQ(Printed(), SheetUtf8(c.statement, c.row24, c.row25));
  EXPECT_EQ(run.Snap("printed").text, s.text) << "printing leaves the screen as it was";
}

// The zeros 1 and 3, the vertex (2, -1) and the points (1, 0) and (3, 0) all describe the same
// parabola, so the cases for the three tasks share the result texts. Here the normal form keeps
// its plus in front of a negative p, as "+ -4x", whereas the vertex form drops it.
const std::string kFromZeros13 = "vorgegebene Nullstellen : xo1 = 1 und xo2 = 3";
const std::string kNormalForm13 = "Funktion in Normalform: y = ƒ(x) = x² + -4x +  3";
const std::string kVertexForm13 = "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x -2)² -1";

// For the zeros -2 and -3, p = 2 + 3 = 5 and q = 6; the vertex form then has 2.5 and 6 - 6.25 =
// -.25. The points (0, 0) and (1, 5) give q = 0 and 1 + p = 5, so p = 4 and the form (x + 2)² - 4.
// For the vertex x of .00001 the statement keeps the entry, while the result rows round it to 0.
// Empty fields count as 0.
INSTANTIATE_TEST_SUITE_P(
    All, DeterminationResults,
    testing::Values(TaskCase{"ZerosOneAndThree",
                             1,
                             {"1", "3"},
                             kFromZeros13,
                             kFromZeros13,
                             kNormalForm13,
                             kVertexForm13},
                    TaskCase{"EqualZeros",
                             1,
                             {"2", "2"},
                             "vorgegebene Nullstellen : xo1 = 2 und xo2 = 2",
                             "vorgegebene Nullstellen : xo1 = 2 und xo2 = 2",
                             "Funktion in Normalform: y = ƒ(x) = x² + -4x +  4",
                             "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x -2)² +  0"},
                    TaskCase{"NegativeZeros",
                             1,
                             {"-2", "-3"},
                             "vorgegebene Nullstellen : xo1 =-2 und xo2 =-3",
                             "vorgegebene Nullstellen : xo1 =-2 und xo2 =-3",
                             "Funktion in Normalform: y = ƒ(x) = x² +  5x +  6",
                             "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x + 2.5)² -.25"},
                    TaskCase{"EmptyZeros",
                             1,
                             {"", ""},
                             "vorgegebene Nullstellen : xo1 = 0 und xo2 = 0",
                             "vorgegebene Nullstellen : xo1 = 0 und xo2 = 0",
                             "Funktion in Normalform: y = ƒ(x) = x² +  0x +  0",
                             "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x + 0)² +  0"},
                    TaskCase{"VertexTwoMinusOne",
                             2,
                             {"2", "-1"},
                             "Vorgegebene Koordinaten : x =  2 und y = -1",
                             "Koordinaten des Scheitelpunktes S( 2;-1) !",
                             kNormalForm13,
                             kVertexForm13},
                    TaskCase{"VertexWithFraction",
                             2,
                             {"-1.5", "2"},
                             "Vorgegebene Koordinaten : x = -1.5 und y =  2",
                             "Koordinaten des Scheitelpunktes S(-1.5; 2) !",
                             "Funktion in Normalform: y = ƒ(x) = x² +  3x +  4.25",
                             "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x + 1.5)² +  2"},
                    TaskCase{"VertexBelowTheRounding",
                             2,
                             {"0.00001", "0"},
                             "Vorgegebene Koordinaten : x =  .00001 und y =  0",
                             "Koordinaten des Scheitelpunktes S( .00001; 0) !",
                             "Funktion in Normalform: y = ƒ(x) = x² +  0x +  0",
                             "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x + 0)² +  0"},
                    TaskCase{"PointsAtTheZeros",
                             3,
                             {"1", "0", "3", "0"},
                             "vorgegebene Zahlenpaare : [ 1; 0 ] und [ 3; 0 ]",
                             "vorgegebene Zahlenpaare : [ 1; 0 ] und [ 3; 0 ]",
                             kNormalForm13,
                             kVertexForm13},
                    TaskCase{"PointsOriginAndOneFive",
                             3,
                             {"0", "0", "1", "5"},
                             "vorgegebene Zahlenpaare : [ 0; 0 ] und [ 1; 5 ]",
                             "vorgegebene Zahlenpaare : [ 0; 0 ] und [ 1; 5 ]",
                             "Funktion in Normalform: y = ƒ(x) = x² +  4x +  0",
                             "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x + 2)² -4"}),
    testing_support::ByWhat());

// How many screen cells a UTF-8 text takes.
int Cells(const std::string& utf8) {
  // The length of the UTF-8 string would be too large: ß takes two bytes there but one cell on the
  // screen. In the code page each character is one byte, so the size is the number of cells.
  return static_cast<int>(platform::FromUtf8(utf8).value().size());
}

// A text and the cell where it starts; rows and columns count from 1, with (25, 80) as the last
// cell.
struct Placed {
  int row;
  int col;
  std::string text;
};

struct DialogCase {
  const char* what;
  int item;
  std::string title;
  int bottomRow;
  int attr; // of the text screen around the dialog
  std::vector<Placed> texts;
  std::vector<Placed> labels;
  // Belongs to labels by index, so a case needs an entry for each label; a shorter list would be
  // read past its end.
  std::vector<std::string> entries; // typed into the fields
};

void PrintTo(const DialogCase& c, std::ostream* out) {
  *out << c.what;
}

class DeterminationDialogs : public testing::TestWithParam<DialogCase> {};

// The dialog opens at row 4, centred: its cells start in column 7.
TEST_P(DeterminationDialogs, AskAndComeBackWithTheEntriesOnAnyOtherKey) {
  const DialogCase& c = GetParam();
  // The first snapshot shows the dialog before anything is typed. After the result is on screen, x
  // is a key without a command there, and the second snapshot must show the dialog again.
  const auto run = Play("px10", ChooseItem(c.item) + "snap dialog\n" + FillDialog(c.entries) +
                                    "key x\nsnap again\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const Snapshot& dialog = run.Snap("dialog");
  EXPECT_EQ(dialog.mode, "mode 0");
  EXPECT_EQ(dialog.AttrAt(1, 1), c.attr);
  EXPECT_EQ(dialog.AttrAt(25, 80), c.attr);
  EXPECT_NE(dialog.Row(4).find("═ " + c.title + " ═"), std::string::npos) << dialog.Row(4);
  EXPECT_EQ(dialog.TextAt(4, 7, 1), "╔");
  // The frame runs from column 7 to column 74, which leaves 6 columns free on each side of the 80.
  EXPECT_EQ(dialog.TextAt(c.bottomRow, 74, 1), "╝");
  for (const auto& text : c.texts) {
    EXPECT_EQ(dialog.TextAt(text.row, text.col, Cells(text.text)), text.text);
  }
  const Snapshot& again = run.Snap("again");
  EXPECT_EQ(again.mode, "mode 0");
  for (std::size_t i = 0; i < c.labels.size(); ++i) {
    const Placed& label = c.labels[i];
    EXPECT_EQ(dialog.TextAt(label.row, label.col, Cells(label.text)), label.text);
    // A field is 8 cells wide and begins 6 columns after the start of its label, even for the
    // shorter "x = ", so a label in column 9 has its field in column 15. The fields must be blank
    // at first.
    EXPECT_EQ(dialog.TextAt(label.row, label.col + 6, 8), std::string(8, ' ')) << label.text;
    std::string entry = c.entries[i];
    // Pads the entry to the full field width, so that the comparison also catches characters left
    // over behind it; an empty entry expects 8 blanks.
    entry.resize(8, ' ');
    EXPECT_EQ(again.TextAt(label.row, label.col + 6, 8), entry) << label.text;
  }
}

// The dialog for two points asks for a second pair in row 15, which is why its frame ends in row
// 17 instead of 13. The case "FromVertex" leaves its first field empty to check that a blank entry
// comes back blank as well.
INSTANTIATE_TEST_SUITE_P(
    All, DeterminationDialogs,
    testing::Values(
        DialogCase{"FromZeros",
                   1,
                   "Unterprogramm >Nullstellen vorgeben<",
                   13,
                   0xAF,
                   {{6, 9, "In diesem Programmteil werden erst zwei Nullstellen vorgegeben."},
                    {7, 9, "Dann wird vom Programm diejenige quadratische Funktion bestimmt,"},
                    {8, 9, "die genau diese beiden Nullstellen besitzt."},
                    {9, 9, "Gib nun bitte xo1 und xo2 ein !"}},
                   {{11, 9, "xo1 = "}, {11, 27, "xo2 = "}},
                   {"1", "-2.5"}},
        DialogCase{"FromVertex",
                   2,
                   "Unterprogramm >Scheitelpunkt vorgeben<",
                   13,
                   0x1F,
                   {{6, 9, "In diesem Programmteil werden zuerst die Koordinaten x und y des"},
                    {7, 9, "Scheitelpunktes vorgegeben.Anschließend ermittelt das Programm"},
                    {8, 9, "die quadratische Funktion,die genau diesen Scheitelpunkt besitzt."},
                    {9, 9, "Gib nun bitte x und y ein !"}},
                   {{11, 9, "x = "}, {11, 27, "y = "}},
                   {"", "7"}},
        DialogCase{"FromTwoPoints",
                   3,
                   "Unterprogramm >Zwei Zahlenpaare vorgeben<",
                   17,
                   0x68,
                   {{6, 9, "In diesem Programmteil werden zuerst zwei Zahlenpaare vorgegeben."},
                    {7, 9, "Anschließend wird vom Programm diejenige quadratische Funktion"},
                    {8, 9, "bestimmt,die genau diese beiden Zahlenpaare besitzt."},
                    {9, 9, "Gib bitte x und y des ersten Zahlenpaares ein !"},
                    {13, 9, "Gib bitte x und y des zweiten Zahlenpaares [ x1 <> x2 ] ein !"}},
                   {{11, 9, "x1 = "}, {11, 27, "y1 = "}, {15, 9, "x2 = "}, {15, 27, "y2 = "}},
                   {"1", "2", "3", "4"}}),
    testing_support::ByWhat());

// Two points with the same x cannot determine p, so the dialog has to refuse them. PgDn on empty
// fields is already such a case, as both x values count as 0.
TEST(FromTwoPoints, EqualXValuesBeepAndAskAgainWithTheEntries) {
  const auto run =
      Play("px10", ChooseItem(3) + "key PgDn\nsnap empty\n" + FillDialog({"3", "7", "3"}) +
                       "snap equal\nkey Tab 2\nkey Backspace\ntype 4\nkey PgDn\nsnap graph\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const Snapshot& empty = run.Snap("empty");
  EXPECT_EQ(empty.mode, "mode 0");
  EXPECT_EQ(empty.beeps, 1);
  EXPECT_NE(empty.Row(4).find("Unterprogramm >Zwei Zahlenpaare vorgeben<"), std::string::npos);
  const Snapshot& equal = run.Snap("equal");
  EXPECT_EQ(equal.mode, "mode 0");
  // Beeps add up over the run, one for each refusal; the accepted entries below leave the count at
  // 2.
  EXPECT_EQ(equal.beeps, 2);
  EXPECT_EQ(equal.TextAt(11, 15, 8), "3       ");
  EXPECT_EQ(equal.TextAt(11, 33, 8), "7       ");
  EXPECT_EQ(equal.TextAt(15, 15, 8), "3       ");
  const Snapshot& graph = run.Snap("graph");
  EXPECT_EQ(graph.mode, "mode 12");
  EXPECT_EQ(graph.beeps, 2);
  // The second y was never typed, so it appears as 0.
  EXPECT_EQ(Trimmed(graph.Row(2)), "vorgegebene Zahlenpaare : [ 3; 7 ] und [ 4; 0 ]");
}

TEST_F(FilePrinterRun, EveryPrintCommandPrintsTheSheetOfTheTaskOnScreen) {
  const auto run = Run(ChooseItem(1) + FillDialog({"1", "3"}) +
                       "key d\nkey g\nkey r\nkey s\nkey z\nkey d\nsnap graph\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::string sheet = SheetUtf8(kFromZeros13, kNormalForm13, kVertexForm13);
  // Of the keys sent, the two d print one sheet each. The g, r, s and z between them must add
  // nothing to the paper and must not change the sheet, so the second copy equals the first.
  EXPECT_EQ(Printed(), sheet + sheet);
  EXPECT_EQ(run.Snap("graph").mode, "mode 12");
}

} // namespace
