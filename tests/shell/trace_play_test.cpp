// The trace through the play interface, on every graph screen: the cross is
// in the picture while it runs, the screen's text never changes, and once
// it ends the picture is the one before, byte for byte.
#include "support/case_name.h"
#include "support/play_run.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using testing_support::Pictures;
using testing_support::Play;

struct ScreenCase {
  const char* what;
  // Has to end with a line break, as the test appends its own lines directly, and has to leave the
  // program on the graph screen with no trace running.
  const char* toGraph; // script lines from the title to the graph screen
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.what;
}

class TraceOnEveryGraphScreen : public testing::TestWithParam<ScreenCase> {};

// Every trace key once, with and without Shift, and h; then Esc.
constexpr const char* kTraceKeys = "key Alt+T\nkey Right\nkey Shift+Right\nkey Left 2\n"
                                   "key Shift+Left 3\nkey End\nkey Home\nkey h\n";

TEST_P(TraceOnEveryGraphScreen, ShowsTheCrossAndLeavesThePictureAsItWas) {
  // Two traces in one run: the first is ended by Esc and the second by Alt+T, the key that also
  // starts it, so both ways out are held against the same picture.
  const std::string script = std::string(GetParam().toGraph) + "snap before\n" + kTraceKeys +
                             "snap tracing\nkey Right 3\nsnap stepped\nkey Esc\nsnap after\n"
                             "key Alt+T\nkey Right\nkey Alt+T\nsnap again\n";
  // Pictures are skipped by default, and PictureOf would then throw for each name asked below.
  const auto run = Play("px10", script, "", Pictures::Read);
  // Stops at a failed run, whose snapshots may be missing and would make the lookups below throw.
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto& before = run.PictureOf("before");
  EXPECT_EQ(run.Snap("before").mode, "mode 12");
  EXPECT_NE(run.PictureOf("tracing").pixels, before.pixels) << "the cross";
  // Three further steps to the right lie between the two pictures, so equal pixels would mean a
  // cross that stands still.
  EXPECT_NE(run.PictureOf("stepped").pixels, run.PictureOf("tracing").pixels) << "it moved";
  EXPECT_EQ(run.PictureOf("after").pixels, before.pixels);
  EXPECT_EQ(run.PictureOf("again").pixels, before.pixels);
  // Two of these snapshots are taken during a trace and two after one, so neither running nor
  // ending it may change the text rows or the beep count.
  for (const char* snap : {"tracing", "stepped", "after", "again"}) {
    EXPECT_EQ(run.Snap(snap).text, run.Snap("before").text) << snap;
    EXPECT_EQ(run.Snap(snap).beeps, run.Snap("before").beeps) << snap;
  }
}

// The row with the stored function visits two graph screens: s and m are pressed on the first, z
// on the second. The last seven rows open the Extras screen with s, s, e and press its letters l,
// p, e, f, s, k and t.
INSTANTIATE_TEST_SUITE_P(
    All, TraceOnEveryGraphScreen,
    testing::Values(
        ScreenCase{"vertex form", "key Enter\nkey s\ntype 1\nkey Tab\ntype -2\nkey PgDn\n"},
        ScreenCase{"normal form", "key Enter\nkey n\ntype 0\nkey Tab\ntype -4\nkey PgDn\n"},
        ScreenCase{"general form",
                   "key Enter\nkey a\ntype -1\nkey Tab\ntype 2\nkey Tab\ntype 3\nkey PgDn\n"},
        ScreenCase{"from two zeros",
                   "key Right\nkey Down\nkey Enter\ntype 1\nkey Tab\ntype 3\nkey PgDn\n"},
        ScreenCase{
            "from the vertex",
            "key Right\nkey Down\nkey Down\nkey Enter\ntype 2\nkey Tab\ntype -1\nkey PgDn\n"},
        ScreenCase{"from two points",
                   "key Right\nkey Down\nkey Down 2\nkey Enter\ntype 3\nkey Tab\ntype 7\nkey Tab\n"
                   "type 4\nkey Tab\ntype 7\nkey PgDn\n"},
        ScreenCase{"with the stored function drawn",
                   "key Enter\nkey s\ntype 1\nkey PgDn\nkey s\nkey m\nkey Enter\nkey n\n"
                   "type 0\nkey Tab\ntype -4\nkey PgDn\nkey z\n"},
        ScreenCase{"line and parabola",
                   "key s\nkey l\ntype 0\nkey Tab\ntype -1\nkey Tab\ntype 1\nkey Tab\ntype 0\n"
                   "key Tab\ntype -1\nkey PgDn\n"},
        ScreenCase{"two parabolas", "key s\nkey z\ntype 1\nkey Tab\nkey Tab\nkey Tab\ntype -1\n"
                                    "key Tab\nkey Tab\ntype 2\nkey PgDn\n"},
        ScreenCase{"linear function", "key s\nkey s\nkey e\nkey l\ntype 2\nkey Tab\ntype -3\n"
                                      "key PgDn\n"},
        ScreenCase{"power function", "key s\nkey s\nkey e\nkey p\ntype 0.5\nkey Tab\ntype 3\n"
                                     "key PgDn\n"},
        ScreenCase{"exponential function",
                   "key s\nkey s\nkey e\nkey e\ntype 1\nkey Tab\ntype 2\nkey PgDn\n"},
        ScreenCase{"cubic function", "key s\nkey s\nkey e\nkey f\ntype 1\nkey Tab\ntype -6\n"
                                     "key Tab\ntype 11\nkey Tab\ntype -6\nkey PgDn\n"},
        ScreenCase{"sine function",
                   "key s\nkey s\nkey e\nkey s\ntype 2\nkey Tab\ntype 3\nkey PgDn\n"},
        ScreenCase{"cosine function",
                   "key s\nkey s\nkey e\nkey k\ntype -2\nkey Tab\ntype 0.5\nkey PgDn\n"},
        ScreenCase{"tangent function", "key s\nkey s\nkey e\nkey t\ntype 1\nkey Tab\ntype 1\n"
                                       "key PgDn\n"}),
    testing_support::ByWhat());

// A key other than the trace's ends it and then does what it does without:
// "g" zooms, Enter restarts the task.
TEST(TraceInPlay, AnyOtherKeyEndsItThenActs) {
  const std::string toGraph = "key Enter\nkey n\ntype 0\nkey Tab\ntype -4\nkey PgDn\n";
  // Enter is pressed in a second trace, started on the zoomed picture, so each of the two keys
  // ends a trace of its own.
  const auto traced = Play("px10",
                           toGraph + "key Alt+T\nkey Right\nkey g\nsnap zoomed\n"
                                     "key Alt+T\nkey Enter\nsnap dialog\n",
                           "", Pictures::Read);
  // The same way without a trace, as the measure: if g did no more than end the trace, the zoomed
  // pictures would differ.
  const auto plain =
      Play("px10", toGraph + "key g\nsnap zoomed\nkey Enter\nsnap dialog\n", "", Pictures::Read);
  ASSERT_EQ(traced.status, 0) << traced.errors;
  for (const char* snap : {"zoomed", "dialog"}) {
    EXPECT_EQ(traced.PictureOf(snap).pixels, plain.PictureOf(snap).pixels) << snap;
    EXPECT_EQ(traced.Snap(snap).text, plain.Snap(snap).text) << snap;
  }
  // Shows that Enter really left the graph screen, which has mode 12; the pictures would also be
  // equal if both runs had stayed there.
  EXPECT_EQ(traced.Snap("dialog").mode, "mode 0");
}

} // namespace
