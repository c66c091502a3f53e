// The dialogs' validations, and the keys of the graph screen through the
// play interface.
#include "extras_play.h"
#include "support/case_name.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace extras_test;
using testing_support::Play;
using testing_support::Snapshot;

// The field row of a two-field dialog from column 9.
std::string FieldRow(const std::string& first, const std::string& second, char a = 'a',
                     char b = 'n') {
  // Pads to 18 so that the second letter stands in screen column 27: for the entries 1 and 100 the
  // row is "a =   1", 11 blanks and "n =   100". A first entry of more than 12 characters would
  // push the second field to the right.
  return Padded(std::string(1, a) + " =   " + first, 18) + b + " =   " + second;
}

// Each case passes through two states: the refused dialog, compared with fields, and the graph
// reached after fix, compared with headline. Entries that fix leaves alone must turn up in the
// headline, which shows them kept even where fieldRow does not cover them, as with c and d of the
// cubic task.
struct RefusalCase {
  const char* what;
  std::string key;
  std::vector<std::string> entries; // refused
  int fieldRow;                     // the screen row of the fields shown again
  std::string fields;               // from column 9
  std::string fix;                  // keys that make the entries acceptable
  std::string headline;             // of the accepted entries
};

// googletest finds this overload by argument-dependent lookup and uses it in failure messages;
// without it the struct would be printed as raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.what;
}

class Refusal : public testing::TestWithParam<RefusalCase> {};

// A beep and the same dialog with what was typed; once the entries pass, the
// graph screen with no further beep.
TEST_P(Refusal, BeepsAndAsksAgainWithTheEntriesKept) {
  const RefusalCase& c = GetParam();
  // The keys in fix start from the state the refusal leaves, not from a fresh dialog, so they
  // depend on where the cursor then is: kFirstTo2 types without a Tab and must land in the first
  // field.
  const auto run = Play("px10", kToExtras + "key " + c.key + "\n" + FieldKeys(c.entries) +
                                    "snap refused\n" + c.fix + "snap accepted\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const Snapshot& refused = run.Snap("refused");
  EXPECT_EQ(refused.mode, "mode 0");
  EXPECT_EQ(refused.beeps, 1);
  EXPECT_EQ(refused.TextAt(c.fieldRow, 9, Length(c.fields)), c.fields);
  // The frame's corner tells a dialog still on show from a cleared text screen.
  EXPECT_EQ(refused.TextAt(3, 7, 1), "╔");
  const Snapshot& accepted = run.Snap("accepted");
  EXPECT_EQ(accepted.mode, "mode 12");
  // The count is not reset between snapshots: still 1 means that the accepted entries added no
  // beep.
  EXPECT_EQ(accepted.beeps, 1);
  EXPECT_EQ(accepted.Row(2), HeadlineRow(c.headline));
}

// Three Backspaces empty the longest second entries, 100 and 250. For shorter ones such as 0 or -2
// the surplus presses must do nothing, and above all not reach the first field, whose value the
// headline shows again.
const std::string kSecondTo2 = "key Tab\nkey Backspace 3\ntype 2\nkey PgDn\n";
// A single Backspace is enough only for a first entry of one character, which is 0 in each case
// that uses this.
const std::string kFirstTo2 = "key Backspace\ntype 2\nkey PgDn\n";

// The cases sit on the edges of the permitted ranges. The power exponent must stay below 100: 100
// is refused, 99.99 passes. The exponential needs a factor other than 0 and a base above 0 other
// than 1, so bases 1, 0 and -2 fail. The cubic needs a other than 0; sine, cosine and tangent need
// that and b above 0. In the last case both empty fields are refused as 0; one Tab then leads to
// the second field and another back to the first, so that each ends up holding 1.
INSTANTIATE_TEST_SUITE_P(
    All, Refusal,
    testing::Values(RefusalCase{"power exponent 100",
                                "p",
                                {"1", "100"},
                                9,
                                FieldRow("1", "100"),
                                "key Tab\nkey Backspace 3\ntype 99.99\nkey PgDn\n",
                                "Die Potenzfunktion y = ƒ(x) =  1* x^  99.99"},
                    RefusalCase{"power exponent above 100",
                                "p",
                                {"1", "250"},
                                9,
                                FieldRow("1", "250"),
                                kSecondTo2,
                                "Die Potenzfunktion y = ƒ(x) =  1* x^  2"},
                    RefusalCase{"exponential factor 0",
                                "e",
                                {"0", "3"},
                                11,
                                FieldRow("0", "3", 'c', 'a'),
                                kFirstTo2,
                                "Die Exponentialfunktion y = ƒ(x) =  2 *  3^ x !"},
                    RefusalCase{"exponential base 1",
                                "e",
                                {"1", "1"},
                                11,
                                FieldRow("1", "1", 'c', 'a'),
                                kSecondTo2,
                                "Die Exponentialfunktion y = ƒ(x) =  1 *  2^ x !"},
                    RefusalCase{"exponential base 0",
                                "e",
                                {"1", "0"},
                                11,
                                FieldRow("1", "0", 'c', 'a'),
                                kSecondTo2,
                                "Die Exponentialfunktion y = ƒ(x) =  1 *  2^ x !"},
                    RefusalCase{"exponential base negative",
                                "e",
                                {"1", "-2"},
                                11,
                                FieldRow("1", "-2", 'c', 'a'),
                                kSecondTo2,
                                "Die Exponentialfunktion y = ƒ(x) =  1 *  2^ x !"},
                    RefusalCase{"cubic a 0",
                                "f",
                                {"0", "1", "2", "3"},
                                9,
                                FieldRow("0", "1", 'a', 'b'),
                                kFirstTo2,
                                "Die kubische Funktion y = ƒ(x) =  2* x³ + 1* x² + 2x + 3 !"},
                    RefusalCase{"sine a 0",
                                "s",
                                {"0", "1"},
                                9,
                                FieldRow("0", "1", 'a', 'b'),
                                kFirstTo2,
                                "Die Funktion y = ƒ(x) = 2 sin( 1x) !"},
                    RefusalCase{"sine b 0",
                                "s",
                                {"1", "0"},
                                9,
                                FieldRow("1", "0", 'a', 'b'),
                                kSecondTo2,
                                "Die Funktion y = ƒ(x) = 1 sin( 2x) !"},
                    RefusalCase{"sine b negative",
                                "s",
                                {"1", "-1"},
                                9,
                                FieldRow("1", "-1", 'a', 'b'),
                                kSecondTo2,
                                "Die Funktion y = ƒ(x) = 1 sin( 2x) !"},
                    RefusalCase{"cosine b 0",
                                "k",
                                {"1", "0"},
                                9,
                                FieldRow("1", "0", 'a', 'b'),
                                kSecondTo2,
                                "Die Funktion y = ƒ(x) = 1 cos( 2x) !"},
                    RefusalCase{"cosine a 0",
                                "k",
                                {"0", "1"},
                                9,
                                FieldRow("0", "1", 'a', 'b'),
                                kFirstTo2,
                                "Die Funktion y = ƒ(x) = 2 cos( 1x) !"},
                    RefusalCase{"tangent a 0",
                                "t",
                                {"0", "1"},
                                9,
                                FieldRow("0", "1", 'a', 'b'),
                                kFirstTo2,
                                "Die Funktion y = ƒ(x) =  2·tanx !"},
                    RefusalCase{"tangent b 0",
                                "t",
                                {"1", "0"},
                                9,
                                FieldRow("1", "0", 'a', 'b'),
                                kSecondTo2,
                                "Die Funktion y = ƒ(x) = tan( 2x) !"},
                    RefusalCase{"empty fields read as 0, Esc ends like PgDn",
                                "s",
                                {"", ""},
                                9,
                                FieldRow("", "", 'a', 'b'),
                                "key Tab\ntype 1\nkey Tab\ntype 1\nkey Esc\n",
                                "Die Funktion y = ƒ(x) = 1 sin( 1x) !"}),
    testing_support::ByWhat{});

// However the dialog is ended, the task goes on: Esc on empty fields of the
// tasks that take every entry draws their graph for zeros.
TEST(ExtrasDialog, EscGoesOnWithTheEntriesAsTheyAre) {
  // Both tasks share one run, with key m leading back to the main menu, where kToExtras begins.
  // The power task has a typed as 3 and n left empty, so a mix of filled and empty fields is
  // covered too: the headline shows 3 and 0.
  const auto run = Play("px10", kToExtras + "key l\nkey Esc\nsnap linear\nkey m\n" + kToExtras +
                                    "key p\ntype 3\nkey Esc\nsnap power\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Snap("linear").Row(2), HeadlineRow("Die lineare Funktion y = ƒ(x) =  0x + 0 !"));
  EXPECT_EQ(run.Snap("power").Row(2), HeadlineRow("Die Potenzfunktion y = ƒ(x) =  3* x^  0"));
  // Taken last, so zero here means that the linear task with both fields empty was not refused
  // either.
  EXPECT_EQ(run.Snap("power").beeps, 0);
}

} // namespace
