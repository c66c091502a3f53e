// The analysis tasks as the pupil meets them: from the menu, through the
// dialog, onto the graph screen and back.
#include "support/case_name.h"
#include "support/dialog_keys.h"
#include "support/play_run.h"

#include <gtest/gtest.h>

namespace {

using testing_support::FieldKeys;
using testing_support::Play;
using testing_support::Snapshot;

// One parameter set for the Tasks suite. The strings in menuKeys are script lines that each end in
// a newline, so more lines can be joined on directly. labels and entries run in parallel: index i
// belongs to the field i, counted from the left. Texts in graphRows keep their leading blanks,
// which fix the column, but must have none at the end, since the row read is trimmed there.
struct TaskScreens {
  const char* what;
  std::string menuKeys;
  std::string title; // in the dialog's top frame line
  std::string notation;
  std::string request;
  std::vector<std::string> labels;
  int screenAttr;                                     // of the text screen around the dialog
  std::vector<std::string> entries;                   // one a field
  std::vector<std::pair<int, std::string>> graphRows; // from column 1
};

// For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
// text is erased. "-4      " becomes "-4"; leading blanks stay.
std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// GoogleTest finds this by argument-dependent lookup and names the case in a failure instead of
// dumping its bytes.
void PrintTo(const TaskScreens& t, std::ostream* os) {
  *os << t.what;
}

// The 49 blanks put the ">" in column 50. This must stay above the three task constants: they copy
// it while they are initialised, and that runs in order of definition.
const std::string kPrompt = std::string(49, ' ') + ">Weiter nach Tastendruck<";

// With d = 2 and e = 3 the vertex is (-2, 3) and D = -e = -3, so row 14 has to say that there are
// no zeros. The normal form follows from p = 2d = 4 and q = d² + e = 7.
const TaskScreens kVertexForm{
    "vertex form",
    "key Enter\nkey s\n",
    " Unterprogramm >Scheitelpunktsform< ",
    "Schreibweise der Scheitelpunktsform : y = ƒ(x) = (x + d)² + e",
    "Gib nun bitte d und e ein !",
    {"d = ", "e = "},
    0x3F,
    {"2", "3"},
    {{2, "                Die Scheitelpunktsform y = ƒ(x) = (x +  2)² + 3"},
     {7, "  S(-2 ; 3 )"},
     {14, "  keine , da D < 0 !"},
     {25, "  für x < -2 mon.fallend und für x > -2 mon.steigend"},
     {26, "  umgewandelt in Normalform : y = ƒ(x) = x² +  4x +  7"},
     {28, kPrompt}}};

// With p = -4 and q = 3 the vertex lies at x = -p/2 = 2 and y = 3 - 4 = -1, and D = 4 - 3 = 1
// gives 2 + 1 = 3 as the first zero.
const TaskScreens kNormalForm{"normal form",
                              "key Enter\nkey n\n",
                              " Unterprogramm >Normalform< ",
                              "Schreibweise der Normalform : y = ƒ(x) = x² + px + q",
                              "Gib nun bitte p und q ein !",
                              {"p = ", "q = "},
                              0xDF,
                              {"-4", "3"},
                              {{2, "                     Die Normalform y = ƒ (x) = x²-4x + 3"},
                               {6, "  S( 2 ;-1 )"},
                               {12, "  x01 =  3"},
                               {24, "  für x <  2 mon.fallend"},
                               {26, "  umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x -2)² -1"},
                               {28, kPrompt}}};

// The same parabola as in the normal form, so the vertex agrees; here a = 1 decides the wording of
// row 26. This is the case with a third field.
const TaskScreens kGeneralForm{
    "general form",
    "key Enter\nkey a\n",
    " Unterprogramm >allgemeine Form< ",
    "Schreibweise der allgemeinen Form : y = ƒ(x) = ax² + bx + c",
    "Gib nun bitte a,b und c ein [ a <> 0 ] !",
    {"a = ", "b = ", "c = "},
    0xE1,
    {"1", "-4", "3"},
    {{2, "                 Die allgemeine Form y = ƒ(x)=  1x² + -4x +  3"},
     {7, "  S( 2 ;-1 )"},
     {25, "  Monotonieverhalten: x <  2 mon.fallend x >  2 mon.steigend"},
     {26, "  Die Parabel ist eine Normalparabel und nicht an der x-Achse gespiegelt !"},
     {28, kPrompt}}};

class Tasks : public testing::TestWithParam<TaskScreens> {};

// Fields stand 18 columns apart: labels at 9, 27 and 45, their input cells at 15, 33 and 51, eight
// cells wide and blank on first opening.
TEST_P(Tasks, DialogFromTheMenu) {
  const TaskScreens& t = GetParam();
  const auto run = Play("px10", t.menuKeys + "snap dialog\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const Snapshot& s = run.Snap("dialog");
  EXPECT_EQ(s.mode, "mode 0");
  EXPECT_NE(s.Row(3).find(t.title), std::string::npos) << s.Row(3);
  EXPECT_EQ(s.TextAt(3, 7, 1), "╔");
  EXPECT_EQ(s.TextAt(11, 74, 1), "╝");
  // TextAt counts cells but size() counts bytes, and ƒ and ² take more than one byte each. So a
  // generous 66 cells are read and then cut to the byte length. The request below is plain ASCII,
  // where both counts agree.
  EXPECT_EQ(s.TextAt(5, 9, 66).substr(0, t.notation.size()), t.notation);
  EXPECT_EQ(s.TextAt(7, 9, static_cast<int>(t.request.size())), t.request);
  for (std::size_t i = 0; i < t.labels.size(); ++i) {
    EXPECT_EQ(s.TextAt(9, 9 + 18 * static_cast<int>(i), 4), t.labels[i]);
    EXPECT_EQ(s.TextAt(9, 15 + 18 * static_cast<int>(i), 8), "        ");
  }
  EXPECT_EQ(s.AttrAt(20, 1), t.screenAttr);
}

// Zero beeps shows that the dialog took the entries at once.
TEST_P(Tasks, GraphScreenFromTheMenu) {
  const TaskScreens& t = GetParam();
  const auto run = Play("px10", t.menuKeys + FieldKeys(t.entries) + "snap graph\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const Snapshot& s = run.Snap("graph");
  EXPECT_EQ(s.mode, "mode 12");
  EXPECT_EQ(s.beeps, 0);
  // Rows outside the list are not compared.
  for (const auto& [row, text] : t.graphRows) {
    EXPECT_EQ(Trimmed(s.Row(row)), text) << "row " << row;
  }
}

// A key that is no command brings the dialog back with the entries as typed.
TEST_P(Tasks, OtherKeysRestartWithTheEntries) {
  const TaskScreens& t = GetParam();
  // Upper-case G and M belong here because commands are told apart by case: lower-case m leaves
  // for the menu. Each key gets a run of its own, so no earlier restart can affect it.
  for (const std::string key : {"key G\n", "key M\n", "key Enter\n", "key x\n"}) {
    const auto run = Play("px10", t.menuKeys + FieldKeys(t.entries) + key + "snap again\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const Snapshot& s = run.Snap("again");
    EXPECT_EQ(s.mode, "mode 0") << key;
    EXPECT_NE(s.Row(3).find(t.title), std::string::npos) << key;
    for (std::size_t i = 0; i < t.entries.size(); ++i) {
      EXPECT_EQ(Trimmed(s.TextAt(9, 15 + 18 * static_cast<int>(i), 8)), t.entries[i]) << key;
    }
  }
}

// Esc leaves for the menu; the task opens again with empty fields.
TEST_P(Tasks, EscLeavesForTheMenuWhichEmptiesTheFields) {
  const TaskScreens& t = GetParam();
  // The menu keys are played twice in one run. Only so can the second dialog show whether entries
  // from the first were kept.
  const auto run = Play("px10", t.menuKeys + FieldKeys(t.entries) + "key Esc\nsnap menu\n" +
                                    t.menuKeys + "snap dialog\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Snap("menu").TextAt(1, 2, 8), "Parabolx");
  EXPECT_EQ(run.Snap("menu").TextAt(19, 28, 13), "Parabolix 1.0");
  for (std::size_t i = 0; i < t.labels.size(); ++i) {
    EXPECT_EQ(run.Snap("dialog").TextAt(9, 15 + 18 * static_cast<int>(i), 8), "        ");
  }
}

INSTANTIATE_TEST_SUITE_P(All, Tasks, testing::Values(kVertexForm, kNormalForm, kGeneralForm),
                         testing_support::ByWhat());

TEST(GraphCommands, ClearThenDrawBeepsAndSaysNothingIsStored) {
  // PgDn on empty fields is enough here, as the vertex form accepts zeros for d and e. The message
  // appears in row 28, where the prompt otherwise stands.
  const auto run =
      Play("px10", kVertexForm.menuKeys + "key PgDn\nkey s\nsnap stored\nkey c\nkey z\n"
                                          "snap empty\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Snap("stored").TextAt(28, 7, 26), "Funktion ist gespeichert !");
  EXPECT_EQ(run.Snap("stored").beeps, 0);
  EXPECT_EQ(run.Snap("empty").TextAt(28, 7, 26), "Keine Funktion gespeichert");
  EXPECT_EQ(run.Snap("empty").beeps, 1);
}

TEST(GeneralFormDialog, AZeroABeepsAndTheDialogStays) {
  // Tab skips a, which stays empty and counts as 0, and the 5 lands in b.
  const auto run = Play("px10", kGeneralForm.menuKeys +
                                    "key Tab\ntype 5\nkey PgDn\nsnap once\nkey PgDn\nsnap twice\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  // Beeps are counted from the start of the run, so the second refusal brings the total to 2.
  // Column 33 is the field of b, column 15 that of a, which must stay blank and not turn into a 0.
  for (const auto& [name, beeps] : {std::pair{"once", 1}, std::pair{"twice", 2}}) {
    const Snapshot& s = run.Snap(name);
    EXPECT_EQ(s.mode, "mode 0") << name;
    EXPECT_EQ(s.beeps, beeps) << name;
    EXPECT_NE(s.Row(3).find(kGeneralForm.title), std::string::npos) << name;
    EXPECT_EQ(s.TextAt(9, 33, 8).substr(0, 1), "5") << name;
    EXPECT_EQ(s.TextAt(9, 15, 8), "        ") << name;
  }
}

} // namespace
